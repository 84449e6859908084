#!/usr/bin/env bash
# The main job: sets the machine up, builds the suite, installs it with its default
# data into a Wine prefix of its own and runs the start-up changer zelvo.exe on a
# virtual desktop, as Windows does at log-on. zelvo writes its command file and
# starts the launcher (zelvocfg.exe -f zelvocmd.xml), which composes the next
# wallpaper and sets it. The script waits for the launcher to end and writes the
# wallpaper it set as a PNG file, and a screenshot of the desktop showing it.
# Then it opens the settings window zelvocfg.exe there (answering its start-up
# shortcut question Yes on the prefix's first run) and writes its Images page (both
# tabs), the Proverbs page (its list, and its options with the preview drawn), the
# Calendar page, the Mail page (both tabs, a sample account typed but not saved),
# the Options and About pages as build/demo/settings-images.png,
# settings-image-options.png, settings-proverbs.png, settings-proverb-options.png,
# settings-calendar.png, settings-mail-accounts.png, settings-mail-options.png,
# settings-options.png and
# settings-about.png.
# Then it installs the screen saver as a setup would and runs it full screen,
# catching the screen halfway through its second picture's transition as
# build/demo/saver-transition.png, and ends it with a key press.
# The prefix and the launcher's registry state persist: every run shows the next
# image.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/env.sh"
"$here/setup.sh"
"$here/build.sh"

out_dir="$ZELVO_BUILD/demo"
mkdir -p "$out_dir"
wallpaper_png="$out_dir/wallpaper.png"
desktop_png="$out_dir/desktop.png"
transition_png="$out_dir/saver-transition.png"
desktop_size=1280x1024   # the session's whole screen
launcher_timeout=300

. "$here/wine-session.sh"
trap wine_session_stop EXIT
wine_session_start "$ZELVO_BUILD/demo-prefix"

install_dir="$WINEPREFIX/drive_c/Program Files/Zelvo"
"$here/install-suite.sh" "$install_dir"
echo "demo: suite installed in C:\\Program Files\\Zelvo ($install_dir)"

# Wine processes of this prefix whose command line matches the pattern.
prefix_pids() {
    local pid
    for pid in $(pgrep -f -- "$1" || true); do
        if { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX"; then
            echo "$pid"
        fi
    done
}

# A text value of the registry ("" when missing).
reg_text() {
    wine reg query "$1" /v "$2" 2>/dev/null </dev/null | tr -d '\r' |
        sed -n "s/^ *$2 *REG_[A-Z_]* *//p" | head -n 1
}

# Shows the desktop with its wallpaper on a virtual desktop of its own (one opened
# without a program stays open; the run's desktop closes once its programs have
# ended) and takes a screenshot of the X screen.
screenshot() {
    wine explorer "/desktop=ZelvoView,$desktop_size" >/dev/null 2>&1 </dev/null &
    local shell=$!
    sleep 5
    if import -window root "$1" 2>/dev/null; then
        echo "demo: desktop screenshot: $1"
    else
        echo "demo: no screenshot could be taken" >&2
    fi
    kill "$shell" 2>/dev/null || true
}

cmd_file="$install_dir/zelvocmd.xml"
rm -f "$cmd_file"
marker="$out_dir/.before-run"
touch "$marker"
wallpaper_before=$(reg_text 'HKCU\Control Panel\Desktop' Wallpaper)
echo "demo: wallpaper before the run: ${wallpaper_before:-(none)}"

# zelvo runs on a virtual desktop of the screen's size (where a box of the
# launcher would be seen), made for it because the prefix's default desktop is that
# one while zelvo starts; the launcher inherits it. Started from another folder, as
# a Startup shortcut may do; zelvo ends at once, leaving the launcher running.
echo "demo: running C:\\Program Files\\Zelvo\\zelvo.exe on a ${desktop_size} virtual desktop"
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Zelvo /d "$desktop_size" /f >/dev/null 2>&1 </dev/null
wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Zelvo /f >/dev/null 2>&1 </dev/null
(cd "$WINEPREFIX/drive_c" && exec wine 'C:\Program Files\Zelvo\zelvo.exe' >/dev/null 2>&1 </dev/null) &
changer=$!
# The command file lives from zelvo's writing to the launcher's reading.
file_seen=
while kill -0 "$changer" 2>/dev/null; do
    [ -e "$cmd_file" ] && file_seen=1
    sleep 0.02
done
wait "$changer" || true
[ -e "$cmd_file" ] && file_seen=1
wine reg delete 'HKCU\Software\Wine\Explorer' /v Desktop /f >/dev/null 2>&1 </dev/null || true
if [ -z "$file_seen" ]; then
    echo "demo: zelvo wrote no command file $cmd_file" >&2
    exit 1
fi
echo "demo: zelvo wrote the command file and ended; waiting for the launcher"
waited=0
# Until no launcher of this prefix runs (and the file has had 10 s to go).
while [ -n "$(prefix_pids 'zelvocfg\.exe')" ] || { [ -e "$cmd_file" ] && [ "$waited" -lt 100 ]; }; do
    if [ "$waited" -ge $((launcher_timeout * 10)) ]; then
        echo "demo: the launcher still runs after ${launcher_timeout} s (a box waiting for an answer?)" >&2
        import -window root "$desktop_png" 2>/dev/null && echo "demo: screenshot of the screen: $desktop_png" >&2
        exit 1
    fi
    sleep 0.1
    waited=$((waited + 1))
done
if [ -e "$cmd_file" ]; then
    echo "demo: the command file $cmd_file is still there: the launcher was not started or did not read it" >&2
    exit 1
fi
echo "demo: the launcher read and deleted the command file and ended"

wallpaper=$(reg_text 'HKCU\Control Panel\Desktop' Wallpaper)
wallpaper_file=
[ -n "$wallpaper" ] && wallpaper_file=$(winepath -u "$wallpaper" 2>/dev/null </dev/null || true)
if [ -z "$wallpaper_file" ] || [ ! -f "$wallpaper_file" ] || [ ! "$wallpaper_file" -nt "$marker" ]; then
    echo "demo: NO WALLPAPER WAS SET: the launcher ran, but HKCU\\Control Panel\\Desktop Wallpaper" \
         "(${wallpaper:-empty}) names no file written by this run" >&2
    echo "demo: (a launcher whose ChangeNow does not compose and set the wallpaper yet does this)" >&2
    exit 1
fi
echo "demo: the launcher set the wallpaper $wallpaper"
convert "$wallpaper_file" "$wallpaper_png"
echo "demo: its size: $(identify -format '%wx%h' "$wallpaper_png")"
# The launcher's state: the indices as numbers, the times (days since 30 Dec 1899,
# stored as 8 bytes) as UTC.
echo "demo: the launcher's state (HKCU\\Software\\Brenlow\\Zelvo\\CommandLauncher):"
wine reg query 'HKCU\Software\Brenlow\Zelvo\CommandLauncher' 2>/dev/null </dev/null | tr -d '\r' |
    perl -ne 'if (/^\s*(Last\w+)\s+REG_DWORD\s+0x([0-9a-fA-F]+)/) { printf "    %s = %d\n", $1, hex $2 }
              elsif (/^\s*(Last\w+)\s+REG_BINARY\s+([0-9A-Fa-f]{16})/) {
                  my @t = gmtime((unpack("d<", pack("H*", $2)) - 25569) * 86400);
                  printf "    %s = %04d-%02d-%02d %02d:%02d:%02d UTC\n", $1, $t[5] + 1900, $t[4] + 1, @t[3, 2, 1, 0] }' ||
    true

screenshot "$desktop_png"
echo "demo: wallpaper written as PNG: $wallpaper_png"

# ---- zelvocfg: the settings window, its pages as pictures ----
# The window and the settings driver share a virtual desktop of the screen's size,
# where window coordinates are the X screen's: the driver's rectangle crops the
# screenshot to the window with the caption Wine draws. The driver clicks the page
# buttons with mouse messages; on the prefix's first run it answers the start-up
# question Yes (the shortcut goes into the user's Startup folder).
settings_driver="$ZELVO_BUILD/bin/zelvo-settings-driver.exe"
settings_step() {
    local png rect settings
    wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Zelvo /f >/dev/null 2>&1 </dev/null
    echo "demo: running C:\\Program Files\\Zelvo\\zelvocfg.exe (the settings window)"
    (cd "$WINEPREFIX/drive_c" && exec wine 'C:\Program Files\Zelvo\zelvocfg.exe' >/dev/null 2>&1 </dev/null) &
    settings=$!
    # page button, the page's own tabs to turn to ("" for none; "1/1": the glass
    # pane's Preview inside the second tab), picture name
    local shot page tab name
    # Steps before a picture: a sample account typed into the Mail page's boxes
    # (server, user, title, password; never saved).
    local -A typing=([mail-accounts]='type 0 pop.example.com type 1 demo.user type 2 Demo type 3 s3cret')
    for shot in Images:0:images Images:1/1:image-options Proverbs:0:proverbs Proverbs:1:proverb-options \
                Calendar::calendar "EMail CHK:0:mail-accounts" "EMail CHK:1:mail-options" Options::options About::about; do
        IFS=: read -r page tab name <<<"$shot"
        png="$out_dir/settings-$name.png"
        # shellcheck disable=SC2086  # the typing steps are words
        rect=$(wine "$settings_driver" --answer "There is no shortcut" Yes wait page "$page" ${tab:+tab "$tab"} \
                ${typing[$name]:-} rect \
                </dev/null | tr -d '\r' | tee >(sed 's/^/demo: settings driver: /' >&2) | sed -n 's/^window //p')
        if [ -z "$rect" ] || ! import -window root -crop "$rect" +repage "$png" 2>/dev/null; then
            echo "demo: NO PICTURE OF THE SETTINGS WINDOW'S $page PAGE${tab:+ (tab $tab)}" >&2
            return 1
        fi
        echo "demo: the settings window's $page page${tab:+, tab $tab}: $png"
    done
    wine "$settings_driver" wait close </dev/null | tr -d '\r' | sed 's/^/demo: settings driver: /'
    wait "$settings" 2>/dev/null || true
    wine reg delete 'HKCU\Software\Wine\Explorer' /v Desktop /f >/dev/null 2>&1 </dev/null || true
    echo "demo: the settings window was closed by WM_CLOSE and ended"
}
settings_step
# ---- end of the settings window's step ----

# The screen saver, installed as a setup installs it: the program into the Windows
# folder, the install folder named by HKLM "InstallPath" (where the saver finds the
# options and the image scheme), then the screen-saver installer.
windows_dir="$WINEPREFIX/drive_c/windows"
cp "$ZELVO_BUILD/bin/zelvoscr.scr" "$windows_dir/zelvoscr.scr"
wine reg add 'HKLM\Software\Brenlow\Zelvo' /v InstallPath /d 'C:\Program Files\Zelvo' /f >/dev/null 2>&1 </dev/null
echo "demo: screen saver installed as C:\\windows\\zelvoscr.scr, InstallPath C:\\Program Files\\Zelvo"
# ---- zelvoprep: the screen-saver installer makes the saver the default one ----
# Its output, its exit code and the entry it made, as a setup would see them.
echo "demo: running C:\\Program Files\\Zelvo\\zelvoprep.exe"
prep_status=0
prep_output=$(cd "$WINEPREFIX/drive_c" && wine 'C:\Program Files\Zelvo\zelvoprep.exe' 2>&1 </dev/null) || prep_status=$?
printf '%s\n' "$prep_output" | tr -d '\r' | sed 's/^/demo:   | /'
saver_entry=
[ -f "$windows_dir/system.ini" ] &&
    saver_entry=$(tr -d '\r' <"$windows_dir/system.ini" | sed -n '/^\[boot\]/,/^\[/s/^SCRNSAVE\.EXE=//p')
echo "demo: zelvoprep ended with $prep_status; system.ini [boot] SCRNSAVE.EXE=${saver_entry:-(none)}," \
     "ScreenSaveActive=$(reg_text 'HKCU\Control Panel\Desktop' ScreenSaveActive)"
[ "$prep_status" -eq 0 ] || { echo "demo: zelvoprep.exe failed" >&2; exit 1; }
# ---- end of the installer's step ----

echo "demo: running C:\\windows\\zelvoscr.scr /s (the default wait time: 8 s a picture)"
saver_bmp="$out_dir/.saver-transition.bmp"
rm -f "$saver_bmp" "$transition_png"
(cd "$WINEPREFIX/drive_c" && exec wine 'C:\windows\zelvoscr.scr' /s >/dev/null 2>&1 </dev/null) &
saver=$!
# The grabber reads the screen through GetDC(NULL) every 15 ms (a screenshot
# of the X screen takes about 350 ms), writes the frame it caught and ends the
# saver with a key press.
grab_status=0
wine "$ZELVO_BUILD/bin/zelvo-screengrab.exe" "$(winepath -w "$saver_bmp" 2>/dev/null)" </dev/null |
    tr -d '\r' | sed 's/^/demo: /' || grab_status=$?
waited=0
while kill -0 "$saver" 2>/dev/null || [ -n "$(prefix_pids 'zelvoscr\.scr')" ]; do
    if [ "$waited" -ge 100 ]; then
        echo "demo: THE SCREEN SAVER DID NOT END after the key press" >&2
        exit 1
    fi
    sleep 0.1
    waited=$((waited + 1))
done
wait "$saver" 2>/dev/null || true
echo "demo: the screen saver ended"
if [ "$grab_status" -ne 0 ] || [ ! -f "$saver_bmp" ]; then
    echo "demo: NO FRAME OF A TRANSITION WAS CAUGHT" >&2
    exit 1
fi
convert "$saver_bmp" "$transition_png"
rm -f "$saver_bmp"
echo "demo: the saver's transition, halfway: $transition_png"
echo "demo: run it again for the next image"
