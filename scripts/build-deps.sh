#!/usr/bin/env bash
# Cross-builds TinyXML, libjpeg-turbo and giflib from Debian's source packages (with
# Debian's patches applied) into $ZELVO_DEPS_CACHE, one folder per package version.
# A finished build is never repeated; an interrupted one is thrown away and redone.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/env.sh"

toolchain=$ZELVO_ROOT/cmake/mingw-w64-x86_64.cmake
cc=$ZELVO_TRIPLET-gcc-posix
cxx=$ZELVO_TRIPLET-g++-posix
ar=$ZELVO_TRIPLET-gcc-ar-posix
jobs=$(nproc)
mkdir -p "$ZELVO_DEPS_CACHE"

# Version that apt-get source would fetch, epoch dropped (taken from the .dsc name).
source_version() {
    apt-get source --print-uris "$1" 2>/dev/null |
        sed -n "s/.* $1_\(.*\)\.dsc .*/\1/p" | head -n 1
}

# fetch PKG DIR: unpacks the source package with its patches into DIR/src.
fetch() {
    local pkg=$1 dir=$2
    mkdir -p "$dir/dl"
    (cd "$dir/dl" && apt-get source -qq "$pkg" >/dev/null 2>&1) ||
        { echo "build-deps: apt-get source $pkg failed" >&2; return 1; }
    local src
    src=$(find "$dir/dl" -mindepth 1 -maxdepth 1 -type d | head -n 1)
    mv "$src" "$dir/src"
}

# build NAME KEY FUNCTION: runs FUNCTION SRC PREFIX unless KEY is already built.
build() {
    local name=$1 key=$2 fn=$3
    local prefix=$ZELVO_DEPS_CACHE/$key
    if [ -f "$prefix/.complete" ]; then
        echo "build-deps: $key cached"
    else
        echo "build-deps: building $key"
        local work
        work=$(mktemp -d "$ZELVO_DEPS_CACHE/.work-$name.XXXXXX")
        rm -rf "$prefix"
        fetch "$name" "$work"
        "$fn" "$work/src" "$prefix" "$work" >"$work/build.log" 2>&1 ||
            { tail -n 40 "$work/build.log" >&2; echo "build-deps: $key failed" >&2; exit 1; }
        touch "$prefix/.complete"
        rm -rf "$work"
    fi
    printf 'set(ZELVO_%s_DIR "%s")\n' "$(echo "$name" | tr 'a-z-' 'A-Z_')" "$prefix" >>"$paths_tmp"
}

build_tinyxml() {
    local src=$1 prefix=$2 work=$3
    mkdir -p "$prefix/include" "$prefix/lib" "$work/obj"
    for f in tinyxml tinystr tinyxmlerror tinyxmlparser; do
        $cxx -std=c++17 -O2 -DTIXML_USE_STL -DNDEBUG -c "$src/$f.cpp" -o "$work/obj/$f.o"
    done
    $ar rcs "$prefix/lib/libtinyxml.a" "$work"/obj/*.o
    cp "$src/tinyxml.h" "$src/tinystr.h" "$prefix/include/"
}

build_libjpeg_turbo() {
    local src=$1 prefix=$2 work=$3 simd=OFF
    command -v nasm >/dev/null 2>&1 && simd=ON
    cmake -S "$src" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=$simd \
        -DREQUIRE_SIMD=$simd
    cmake --build "$work/build" -j "$jobs" --target jpeg-static
    mkdir -p "$prefix/lib" "$prefix/include"
    cp "$work/build/libjpeg.a" "$prefix/lib/"
    cp "$src/jpeglib.h" "$src/jmorecfg.h" "$src/jerror.h" "$work/build/jconfig.h" "$prefix/include/"
}

build_giflib() {
    local src=$1 prefix=$2 work=$3
    mkdir -p "$prefix/include" "$prefix/lib" "$work/obj"
    for f in dgif_lib egif_lib gifalloc gif_err gif_font gif_hash openbsd-reallocarray quantize; do
        [ -f "$src/$f.c" ] || continue
        $cc -O2 -DNDEBUG -c "$src/$f.c" -I"$src" -o "$work/obj/$f.o"
    done
    $ar rcs "$prefix/lib/libgif.a" "$work"/obj/*.o
    cp "$src/gif_lib.h" "$prefix/include/"
}

paths=$ZELVO_DEPS_CACHE/zelvo-deps.cmake
# A name of this run's own: two checkouts setting up at once share the cache.
paths_tmp=$(mktemp "$paths.XXXXXX")
trap 'rm -f "$paths_tmp"' EXIT
simd_key=nosimd; command -v nasm >/dev/null 2>&1 && simd_key=simd
for entry in "tinyxml:" "libjpeg-turbo:-$simd_key" "giflib:"; do
    name=${entry%%:*}; suffix=${entry#*:}
    ver=$(source_version "$name")
    [ -n "$ver" ] || { echo "build-deps: no source package for $name (is deb-src enabled?)" >&2; exit 1; }
    build "$name" "$name-$ver$suffix" "build_$(echo "$name" | tr '-' '_')"
done
chmod 0644 "$paths_tmp"
mv "$paths_tmp" "$paths"
