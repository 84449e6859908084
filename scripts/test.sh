#!/usr/bin/env bash
# Sets the machine up, builds everything and runs every test under Wine.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/env.sh"
"$here/setup.sh"
"$here/build.sh" -DZELVO_BUILD_TESTS=ON

. "$here/wine-session.sh"
. "$here/pop3-server.sh"
. "$here/small-disks.sh"
trap 'small_disks_stop; pop3_server_stop; wine_session_stop' EXIT
# The mail tests' real POP3 server; it names its port by ZELVO_POP3_PORT.
pop3_server_start
# A full and a read-only disk for the tests of failed saves.
small_disks_start
wine_session_start "$ZELVO_BUILD/wineprefix"
cd "$ZELVO_BUILD"
ctest --output-on-failure --no-tests=error "$@"
