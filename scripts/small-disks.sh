#!/usr/bin/env bash
# Two small disks for the tests of failed saves: a full one and a read-only one, each
# a tmpfs holding "kept.xml" (its bytes: "<kept />"). Sourced, small_disks_start
# mounts them and exports their folders as programs under Wine see them (drive Z:
# is the Unix root), ZELVO_FULL_DISK_DIR and ZELVO_READONLY_DISK_DIR, each ending
# in a backslash; small_disks_stop unmounts and removes them. Where nothing can be
# mounted (no root, a container without the right), nothing is exported and the
# tests that need the disks are skipped. Run, it mounts them, runs its arguments
# and unmounts them again:
#   scripts/small-disks.sh scripts/wine-run.sh build/bin/test_src_model.exe --gtest_filter='XmlSerialize*'

_zelvo_disks_dir=

_disks_root=()
[ "$(id -u)" -eq 0 ] || _disks_root=(sudo -n)
_disks_as_root() { "${_disks_root[@]}" "$@"; }

_disks_windows_path() { printf 'Z:%s\\' "$(printf '%s' "$1" | tr '/' '\\')"; }

small_disks_start() {
    _zelvo_disks_dir=$(mktemp -d /tmp/zelvo-disks.XXXXXX)
    mkdir -p "$_zelvo_disks_dir/full" "$_zelvo_disks_dir/readonly"
    if ! _disks_as_root mount -t tmpfs -o size=16k,mode=0777 zelvo-full "$_zelvo_disks_dir/full" 2>/dev/null ||
        ! _disks_as_root mount -t tmpfs -o size=64k,mode=0777 zelvo-readonly "$_zelvo_disks_dir/readonly" 2>/dev/null; then
        echo "small-disks: tmpfs cannot be mounted here; the full and read-only disk tests are skipped"
        small_disks_stop
        return 0
    fi
    printf '<kept />' >"$_zelvo_disks_dir/full/kept.xml"
    printf '<kept />' >"$_zelvo_disks_dir/readonly/kept.xml"
    if ! _disks_as_root mount -o remount,ro "$_zelvo_disks_dir/readonly" 2>/dev/null; then
        echo "small-disks: a tmpfs cannot be made read-only here; the full and read-only disk tests are skipped"
        small_disks_stop
        return 0
    fi
    export ZELVO_FULL_DISK_DIR ZELVO_READONLY_DISK_DIR
    ZELVO_FULL_DISK_DIR=$(_disks_windows_path "$_zelvo_disks_dir/full")
    ZELVO_READONLY_DISK_DIR=$(_disks_windows_path "$_zelvo_disks_dir/readonly")
    echo "small-disks: a full disk at $_zelvo_disks_dir/full, a read-only one at $_zelvo_disks_dir/readonly"
}

small_disks_stop() {
    if [ -n "$_zelvo_disks_dir" ]; then
        local d
        for d in full readonly; do
            mountpoint -q "$_zelvo_disks_dir/$d" && _disks_as_root umount "$_zelvo_disks_dir/$d"
        done
        rm -rf "$_zelvo_disks_dir"
        _zelvo_disks_dir=
    fi
    unset ZELVO_FULL_DISK_DIR ZELVO_READONLY_DISK_DIR
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
    trap small_disks_stop EXIT
    small_disks_start
    "$@"
fi
