#!/usr/bin/env bash
# Installs the built programs and the suite's default data into an install folder:
#   scripts/install-suite.sh DEST
# or, sourced: zelvo_install_suite DEST. The programs come from $ZELVO_BUILD/bin,
# the data from data/ of the work tree; DEST gets config\, proverbs\, images\,
# glasspanes\ and sound\. Files already in DEST that the suite does not ship (the
# option files a user saved, say) are left alone; shipped files are replaced.

zelvo_install_suite() {
    local dest=${1:?usage: install-suite.sh DEST}
    local root build
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    build=${ZELVO_BUILD:-$root/build}
    if [ ! -f "$build/bin/zelvocfg.exe" ]; then
        echo "install-suite: $build/bin/zelvocfg.exe is missing: build the suite first" >&2
        return 1
    fi
    mkdir -p "$dest" || return 1
    local program
    for program in zelvocfg.exe zelvo.exe zelvoscr.scr zelvoscr.exe zelvoprep.exe; do
        if [ -f "$build/bin/$program" ]; then
            cp "$build/bin/$program" "$dest/" || return 1
        fi
    done
    local folder
    for folder in config proverbs images glasspanes sound; do
        mkdir -p "$dest/$folder" || return 1
        if [ -d "$root/data/$folder" ]; then
            cp -R "$root/data/$folder/." "$dest/$folder/" || return 1
        fi
    done
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
    zelvo_install_suite "$@"
fi
