#!/usr/bin/env bash
# Configures and builds the suite and its tests into $ZELVO_BUILD, with ZELVO_JOBS
# compile jobs (default: one per processor).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/env.sh"
cmake -S "$ZELVO_ROOT" -B "$ZELVO_BUILD" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$ZELVO_ROOT/cmake/mingw-w64-x86_64.cmake" \
    -DZELVO_DEPS_FILE="$ZELVO_DEPS_CACHE/zelvo-deps.cmake" "$@" >/dev/null
cmake --build "$ZELVO_BUILD" -j "${ZELVO_JOBS:-$(nproc)}"
