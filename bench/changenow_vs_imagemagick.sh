#!/usr/bin/env bash
# ChangeNow beside ImageMagick doing the same work, in one run, round by round:
#   bench/changenow_vs_imagemagick.sh [ROUNDS] [STYLE]
# Four cases: photos of 4000x3000 and 6000x4000 (changenow_bench --make-photo:
# quality 90, 4:2:0, textured like a camera's photo) on desktops of 1920x1080 and
# 3840x2160 (the X screen of the Wine session). Each round runs, for each case:
#   - changenow_bench in process (3 runs in a fresh process: the first is a
#     launcher's one run, the others warm), its peak working set;
#   - changenow_bench --process: zelvocfg.exe -f on a ChangeNow command file in a
#     folder installed by scripts/install-suite.sh, and an empty program's start;
#   - ImageMagick's convert, one thread, with the size hint jpeg:size: the photo
#     fitted (best fit) over the background colour, grey, the glass pane laid over
#     through its inverted intensity at the pane's alpha, the proverb's three lines
#     and a blended month calendar drawn, the result written as a 24-bit BMP.
# The ratio of the launcher's process to convert is taken round by round; the
# figures printed are medians over the rounds. Needs a build (scripts/build.sh).
# With ZELVO_BENCH_BASE set to the build folder of another version (one from before
# a change, say), that version runs too, in the same rounds beside the same convert.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$here/../scripts/env.sh"
rounds=${1:-5}
style=${2:-BESTFIT}
convert=/usr/bin/convert  # ImageMagick itself, whatever stands first on the PATH
builds=(new)
declare -A buildDir=([new]=$ZELVO_BUILD)
if [ -n "${ZELVO_BENCH_BASE:-}" ]; then
    builds=(base new)
    buildDir[base]=$ZELVO_BENCH_BASE
fi
for b in "${builds[@]}"; do
    for f in changenow_bench.exe zelvocfg.exe bench_empty.exe; do
        [ -f "${buildDir[$b]}/bin/$f" ] || { echo "changenow_vs_imagemagick: ${buildDir[$b]}/bin/$f is missing: build first" >&2; exit 1; }
    done
done
[ -x "$convert" ] || { echo "changenow_vs_imagemagick: ImageMagick is missing (scripts/setup.sh)" >&2; exit 1; }

work=$ZELVO_BUILD/bench-changenow
rm -rf "$work"
mkdir -p "$work"
. "$here/../scripts/install-suite.sh"
for b in "${builds[@]}"; do
    ZELVO_BUILD=${buildDir[$b]} zelvo_install_suite "$work/install-$b"
done
winpath() { echo "Z:${1//\//\\}"; }
pane="$work/install-new/glasspanes/Frost - Slate.jpg"
# The image options' defaults, which changenow_bench keeps: the pane's alpha and
# the background colour.
opacity=$(awk 'BEGIN { printf "%.4f", 80 / 255 }')
background='#0080C0'
font=/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf
mono=/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf
month=$(python3 -c 'import calendar, datetime; d = datetime.date.today(); print(calendar.month(d.year, d.month))')

now_ms() { date +%s%N | cut -c1-13; }

# The same work as the launcher's ChangeNow, by ImageMagick; its time in ms.
imagemagick() {
    local photo=$1 w=$2 h=$3 start end
    start=$(now_ms)
    "$convert" -limit thread 1 -define jpeg:size="${w}x${h}" "$photo" \
        -resize "${w}x${h}" -background "$background" -gravity center -extent "${w}x${h}" \
        -colorspace Gray -colorspace sRGB -type TrueColor \
        \( "$pane" -resize "${w}x${h}!" \( +clone -colorspace Gray -negate -evaluate multiply "$opacity" \) \
           -alpha off -compose CopyOpacity -composite \) -compose Over -composite \
        -font "$font" -pointsize 16 -fill black -gravity NorthEast \
        -annotate +6+6 $'A journey of a thousand miles\nbegins with a single step.\nLao Tzu' \
        \( -size 190x170 xc:white -font "$mono" -pointsize 11 -fill black -gravity NorthWest -annotate +6+6 "$month" \) \
        -gravity SouthEast -geometry +6+36 -compose Blend -define compose:args=70 -composite \
        BMP3:"$work/imagemagick.bmp"
    end=$(now_ms)
    echo $((end - start))
}

field() { sed -n "s/.*\b$1=\([0-9.]*\).*/\1/p" <<<"$2"; }
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "load before: $(uptime)"
declare -A results
newBin=$ZELVO_BUILD/bin
for desktop in 1920x1080 3840x2160; do
    export ZELVO_SCREEN=${desktop}x24
    . "$here/../scripts/wine-session.sh"
    trap wine_session_stop EXIT
    wine_session_start "$ZELVO_BUILD/wineprefix"
    for photo in 4000x3000 6000x4000; do
        [ -f "$work/photo-$photo.jpg" ] ||
            wine "$newBin/changenow_bench.exe" --make-photo "$photo" "$(winpath "$work/photo-$photo.jpg")"
    done
    w=${desktop%x*} h=${desktop#*x}
    for ((round = 1; round <= rounds; ++round)); do
        for photo in 4000x3000 6000x4000; do
            im=$(imagemagick "$work/photo-$photo.jpg" "$w" "$h")
            for b in "${builds[@]}"; do
                key="$photo-$desktop-$b"
                bench=${buildDir[$b]}/bin/changenow_bench.exe
                args=(--photo "$(winpath "$work/photo-$photo.jpg")" --style "$style" --install "$(winpath "$work/install-$b")")
                inproc=$(wine "$bench" "${args[@]}" --desktop "$desktop" --repeats 3 | grep '^RESULT')
                proc=$(wine "$bench" "${args[@]}" --process --repeats 1 | grep '^RESULT')
                launcher=$(field zelvocfg_ms "$proc")
                line="$(field first_ms "$inproc") $(field later_median_ms "$inproc") $(field peak_mib "$inproc")"
                line+=" $launcher $(field empty_ms "$proc") $im $(awk -v a="$launcher" -v b="$im" 'BEGIN { printf "%.3f", a / b }')"
                results[$key]+="$line"$'\n'
                echo "round $round $key: in process first/warm ms, peak MiB, zelvocfg ms, empty ms, convert ms, ratio: $line"
            done
        done
    done
    wine_session_stop
    trap - EXIT
done
echo "load after: $(uptime)"

printf '\n%-28s %10s %10s %9s %12s %9s %11s %7s\n' "case ($style)" "in proc 1st" "warm" "peak MiB" "zelvocfg ms" "empty ms" "convert ms" "ratio"
for desktop in 1920x1080 3840x2160; do
    for photo in 4000x3000 6000x4000; do
        for b in "${builds[@]}"; do
            key="$photo-$desktop-$b"
            col() { awk -v c="$1" 'NF { print $c }' <<<"${results[$key]}" | median; }
            printf '%-28s %10s %10s %9s %12s %9s %11s %7s\n' "$photo -> $desktop ($b)" "$(col 1)" "$(col 2)" "$(col 3)" \
                "$(col 4)" "$(col 5)" "$(col 6)" "$(col 7)"
        done
    done
done
