#!/usr/bin/env bash
# Prepares a Debian 12 machine for building and testing Zelvo: installs the missing
# packages, enables Debian source packages and cross-builds the third-party libraries
# once per version into a cache outside the work tree. Safe to run again.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=scripts/env.sh
. "$here/env.sh"

packages=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
          wine64 wine xvfb xauth cmake ninja-build nasm dpkg-dev imagemagick
          dovecot-pop3d ca-certificates googletest
          fonts-liberation fonts-wine
          libasound2)  # Wine's sound output, which the arrival-sound test writes to a file

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

# apt-get source needs a deb-src entry; copy the machine's own Debian entries so that
# no registry host is written into the project.
have_deb_src() {
    grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/ 2>/dev/null
}
need_update=0
if ! have_deb_src; then
    tmp=$(mktemp)
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        sed -n '/^Types:/!{p;d}; /^Types:.*\bdeb\b/{s/^Types:.*/Types: deb-src/;p}' "$f" >>"$tmp"
        echo >>"$tmp"
    done
    if [ -f /etc/apt/sources.list ]; then
        grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"$tmp.list" || true
        [ -s "$tmp.list" ] && as_root install -m 0644 "$tmp.list" /etc/apt/sources.list.d/zelvo-deb-src.list
        rm -f "$tmp.list"
    fi
    grep -q '^Types: deb-src' "$tmp" && as_root install -m 0644 "$tmp" /etc/apt/sources.list.d/zelvo-deb-src.sources
    rm -f "$tmp"
    need_update=1
fi

if [ ${#missing[@]} -gt 0 ] || [ $need_update -eq 1 ]; then
    export DEBIAN_FRONTEND=noninteractive
    as_root apt-get update -qq
    if [ ${#missing[@]} -gt 0 ]; then
        echo "setup: installing ${missing[*]}"
        as_root apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    fi
fi

# dovecot is started by the tests themselves, never as a system service.
if command -v systemctl >/dev/null 2>&1 && systemctl is-active --quiet dovecot 2>/dev/null; then
    as_root systemctl stop dovecot || true
fi

"$here/build-deps.sh"
