#!/usr/bin/env bash
# A real POP3 server for the tests: a private dovecot instance on 127.0.0.1 at a free
# port, everything it keeps in a temporary folder. Sourced, pop3_server_start starts
# it and exports its port as ZELVO_POP3_PORT; pop3_server_stop stops it and removes
# the folder. Run, it starts the server, runs its arguments and stops it again:
#   scripts/pop3-server.sh scripts/wine-run.sh build/bin/test_src_launcher.exe
#
# Mailboxes (user, password: messages), known to tests/support/Pop3Servers.h:
#   empty, empty-pass: 0     two, two-pass: 2

_zelvo_pop3_dir=
_zelvo_pop3_pid=

_pop3_root=()
[ "$(id -u)" -eq 0 ] || _pop3_root=(sudo -n)
_pop3_as_root() { "${_pop3_root[@]}" "$@"; }

_pop3_maildir() {  # user messages
    local box=$_zelvo_pop3_dir/mail/$1 i
    mkdir -p "$box/cur" "$box/new" "$box/tmp"
    for ((i = 1; i <= $2; i++)); do
        printf 'From: sender%d@example.invalid\r\nTo: %s@example.invalid\r\nSubject: Test %d\r\n\r\nMessage %d.\r\n' \
            "$i" "$1" "$i" "$i" >"$box/new/100000000$i.M$i.zelvo"
    done
}

_pop3_config() {  # port
    cat <<EOF
protocols = pop3
listen = 127.0.0.1
instance_name = zelvo-test-pop3
base_dir = $_zelvo_pop3_dir/run
state_dir = $_zelvo_pop3_dir/state
log_path = $_zelvo_pop3_dir/log/dovecot.log
ssl = no
disable_plaintext_auth = no
auth_mechanisms = plain
mail_location = maildir:$_zelvo_pop3_dir/mail/%u
first_valid_uid = 1
default_internal_user = dovecot
default_login_user = dovenull
passdb {
  driver = passwd-file
  args = scheme=PLAIN username_format=%u $_zelvo_pop3_dir/passwd
}
userdb {
  driver = static
  args = uid=nobody gid=nogroup home=$_zelvo_pop3_dir/mail/%u
}
service pop3-login {
  inet_listener pop3 {
    address = 127.0.0.1
    port = $1
  }
  inet_listener pop3s {
    port = 0
  }
}
EOF
}

# True once the server at the port greets with "+OK".
_pop3_greets() {
    timeout 2 bash -c 'exec 3<>/dev/tcp/127.0.0.1/'"$1"' && head -c 3 <&3' 2>/dev/null | grep -q '^+OK'
}

pop3_server_start() {
    if ! command -v dovecot >/dev/null 2>&1; then
        echo "pop3-server: dovecot is not installed (scripts/setup.sh installs it)" >&2
        return 1
    fi
    _zelvo_pop3_dir=$(mktemp -d /tmp/zelvo-pop3.XXXXXX)
    chmod 0755 "$_zelvo_pop3_dir"
    mkdir -p "$_zelvo_pop3_dir/run" "$_zelvo_pop3_dir/state" "$_zelvo_pop3_dir/log"
    printf 'empty:{PLAIN}empty-pass\ntwo:{PLAIN}two-pass\n' >"$_zelvo_pop3_dir/passwd"
    _pop3_maildir empty 0
    _pop3_maildir two 2
    _pop3_as_root chown -R nobody:nogroup "$_zelvo_pop3_dir/mail"

    local attempt port i
    for attempt in 1 2 3 4 5; do
        port=$((20000 + RANDOM % 40000))
        _pop3_greets "$port" && continue  # taken
        _pop3_config "$port" >"$_zelvo_pop3_dir/dovecot.conf"
        : >"$_zelvo_pop3_dir/log/dovecot.log"
        # Started directly (not through a function), so that $! is the server itself.
        "${_pop3_root[@]}" dovecot -F -c "$_zelvo_pop3_dir/dovecot.conf" </dev/null \
            >>"$_zelvo_pop3_dir/log/dovecot.log" 2>&1 &
        _zelvo_pop3_pid=$!
        for ((i = 0; i < 50; i++)); do
            if _pop3_greets "$port"; then
                export ZELVO_POP3_PORT=$port
                echo "pop3-server: dovecot listens on 127.0.0.1:$port"
                return 0
            fi
            kill -0 "$_zelvo_pop3_pid" 2>/dev/null || break
            sleep 0.2
        done
        _pop3_stop_process
        grep -q 'Address already in use' "$_zelvo_pop3_dir/log/dovecot.log" || break
    done
    echo "pop3-server: dovecot did not start; its log:" >&2
    cat "$_zelvo_pop3_dir/log/dovecot.log" >&2 || true
    pop3_server_stop
    return 1
}

_pop3_stop_process() {
    [ -n "$_zelvo_pop3_pid" ] || return 0
    _pop3_as_root kill "$_zelvo_pop3_pid" 2>/dev/null || true
    local i
    for ((i = 0; i < 50; i++)); do
        kill -0 "$_zelvo_pop3_pid" 2>/dev/null || break
        sleep 0.1
    done
    _pop3_as_root kill -9 "$_zelvo_pop3_pid" 2>/dev/null || true
    wait "$_zelvo_pop3_pid" 2>/dev/null || true
    _zelvo_pop3_pid=
}

pop3_server_stop() {
    _pop3_stop_process
    if [ -n "$_zelvo_pop3_dir" ]; then
        _pop3_as_root rm -rf "$_zelvo_pop3_dir"
        _zelvo_pop3_dir=
    fi
    unset ZELVO_POP3_PORT
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
    trap pop3_server_stop EXIT
    pop3_server_start
    "$@"
fi
