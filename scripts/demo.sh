#!/usr/bin/env bash
# The main job: sets the machine up, builds the suite, installs it into a Wine
# prefix of its own and hands the launcher a command file, as the start-up changer
# does at log-on.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/env.sh"
"$here/setup.sh"
"$here/build.sh"

. "$here/wine-session.sh"
trap wine_session_stop EXIT
wine_session_start "$ZELVO_BUILD/demo-prefix"

install_dir="$WINEPREFIX/drive_c/Program Files/Zelvo"
"$here/install-suite.sh" "$install_dir"

cmd_file="$install_dir/zelvocmd.xml"
printf '<COMMANDLIST VERSION="1">\r\n    <COMMANDOBJECT COMMAND="ChangeNow">\r\n        <PARAMETERS />\r\n    </COMMANDOBJECT>\r\n</COMMANDLIST>' >"$cmd_file"
echo "demo: command file $cmd_file:"
sed 's/^/    /' "$cmd_file"; echo

echo "demo: running zelvocfg.exe -f zelvocmd.xml from another folder"
(cd "$WINEPREFIX/drive_c" && wine "C:\\Program Files\\Zelvo\\zelvocfg.exe" -f zelvocmd.xml)
echo "demo: launcher ended with exit code $?"
if [ -e "$cmd_file" ]; then
    echo "demo: the command file is still there (not read)" >&2
    exit 1
fi
echo "demo: the launcher read and deleted the command file"
