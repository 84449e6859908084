#!/usr/bin/env bash
# Sets the machine up, builds everything and runs every test under Wine.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/env.sh"
"$here/setup.sh"
"$here/build.sh" -DZELVO_BUILD_TESTS=ON

. "$here/wine-session.sh"
trap wine_session_stop EXIT
wine_session_start "$ZELVO_BUILD/wineprefix"
cd "$ZELVO_BUILD"
ctest --output-on-failure --no-tests=error "$@"
