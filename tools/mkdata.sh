#!/usr/bin/env bash
# Makes the suite's default data again: builds tools/mkdata and runs it under Wine
# into OUTDIR (default: data/ of the work tree, which holds the committed copy), and
# the screen saver's preview picture and icon into ARTDIR (default: src/saver/).
#   tools/mkdata.sh [OUTDIR [ARTDIR]]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/../scripts/env.sh"
out=$(realpath -m "${1:-$ZELVO_ROOT/data}")
art=$(realpath -m "${2:-$ZELVO_ROOT/src/saver}")

if [ ! -f "$ZELVO_BUILD/build.ninja" ]; then
    "$ZELVO_ROOT/scripts/setup.sh"
    "$ZELVO_ROOT/scripts/build.sh"
fi
cmake --build "$ZELVO_BUILD" --target zelvo-mkdata

. "$ZELVO_ROOT/scripts/wine-session.sh"
trap wine_session_stop EXIT
wine_session_start "$ZELVO_BUILD/wineprefix"
mkdir -p "$out"
# Wine's drive Z: is the Unix root.
wine "$ZELVO_BUILD/bin/zelvo-mkdata.exe" "Z:${out//\//\\}"
wine "$ZELVO_BUILD/bin/zelvo-mkdata.exe" --saver-art "Z:${art//\//\\}"
