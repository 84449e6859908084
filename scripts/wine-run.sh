#!/usr/bin/env bash
# Runs one Windows program (a test program, say) in the build's Wine prefix with its
# own X display, for working on a single test: scripts/wine-run.sh build/bin/test_x.exe --gtest_filter=...
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/env.sh"
. "$here/wine-session.sh"
trap wine_session_stop EXIT
wine_session_start "$ZELVO_BUILD/wineprefix"
wine "$@"
