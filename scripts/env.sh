# Shared settings of the project's scripts; sourced, never run.
ZELVO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
ZELVO_TRIPLET=x86_64-w64-mingw32
ZELVO_DEPS_CACHE=${ZELVO_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zelvo-deps/$ZELVO_TRIPLET}
ZELVO_BUILD=${ZELVO_BUILD:-$ZELVO_ROOT/build}
export ZELVO_ROOT ZELVO_TRIPLET ZELVO_DEPS_CACHE ZELVO_BUILD
