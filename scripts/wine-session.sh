# Wine and X for the project's scripts; sourced, never run. Call wine_session_start
# PREFIX, then run programs with wine; wine_session_stop ends what was started.
# A prefix that does not boot is thrown away and made again. The X screen is
# ZELVO_SCREEN (WIDTHxHEIGHTxDEPTH, default 1280x1024x24): the screen saver's
# benchmark runs on 1920x1080x24.

export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="   # no Mono/Gecko installer dialogs
export TZ=UTC
export LC_ALL=C.UTF-8 LANG=C.UTF-8

_zelvo_xvfb_pid=

wine_session_start() {
    export WINEPREFIX=$1
    # Xvfb picks a free display itself and tells its number through a pipe.
    local fifo n
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    local screen=${ZELVO_SCREEN:-1280x1024x24}
    if ! [[ $screen =~ ^[0-9]+x[0-9]+x(8|16|24|32)$ ]]; then
        echo "wine: ZELVO_SCREEN must be WIDTHxHEIGHTxDEPTH, not $screen" >&2
        rm -f "$fifo"
        return 1
    fi
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    _zelvo_xvfb_pid=$!
    read -r n <"$fifo"
    rm -f "$fifo"
    export DISPLAY=":$n"

    local attempt
    for attempt in 1 2; do
        mkdir -p "$WINEPREFIX"
        wineserver -p >/dev/null 2>&1 </dev/null
        if wine wineboot -i >/dev/null 2>&1 </dev/null &&
           wine reg query 'HKLM\Software\Microsoft\Windows NT\CurrentVersion' >/dev/null 2>&1 </dev/null; then
            # No window manager runs on the test display: unmanaged windows spare the
            # 2 s that Wine otherwise waits for one at every hide.
            wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 </dev/null
            # Wine's own faces (Tahoma, MS Sans Serif, Marlett, which draws the caption
            # buttons) come with fonts-wine, but this Wine does not read them from its
            # data folder: name the folder as one of its font paths.
            wine reg add 'HKCU\Software\Wine\Fonts' /v Path /d 'Z:\usr\share\wine\fonts' /f >/dev/null 2>&1 </dev/null
            return 0
        fi
        echo "wine: prefix $WINEPREFIX is broken, making it again" >&2
        wineserver -k >/dev/null 2>&1 </dev/null || true
        rm -rf "$WINEPREFIX"
    done
    echo "wine: cannot boot a prefix at $WINEPREFIX" >&2
    return 1
}

wine_session_stop() {
    [ -n "${WINEPREFIX:-}" ] && wineserver -k >/dev/null 2>&1 </dev/null || true
    [ -n "$_zelvo_xvfb_pid" ] && kill "$_zelvo_xvfb_pid" 2>/dev/null || true
    _zelvo_xvfb_pid=
}
