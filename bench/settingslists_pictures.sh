#!/bin/sh
# Makes the pictures settingslists_bench lists, on the host: Wine takes about a
# quarter of an hour to write 100,000 files, the host a few seconds. The same
# 1 x 1 bitmap the benchmark writes, under DIR/bench/pics/p<i>.bmp (and, with a
# drop count, DIR/bench/drop/d<i>.bmp); files already there are kept.
#   bench/settingslists_pictures.sh DIR COUNT [DROP]
set -eu
[ $# -ge 2 ] || { echo "usage: $0 INSTALLDIR COUNT [DROP]" >&2; exit 2; }
dir=$1 count=$2 drop=${3:-0}
python3 - "$dir" "$count" "$drop" <<'PY'
import os, struct, sys
folder, count, drop = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
# BITMAPFILEHEADER + BITMAPINFOHEADER + one 24-bit pixel padded to 4 bytes.
bmp = (b"BM" + struct.pack("<IHHI", 58, 0, 0, 54) +
       struct.pack("<IiiHHIIiiII", 40, 1, 1, 1, 24, 0, 4, 0, 0, 0, 0) + bytes([0x40, 0x80, 0xC0, 0]))
for sub, prefix, n in (("pics", "p", count), ("drop", "d", drop)):
    path = os.path.join(folder, "bench", sub)
    os.makedirs(path, exist_ok=True)
    for i in range(n):
        name = os.path.join(path, "%s%d.bmp" % (prefix, i))
        if not os.path.exists(name):
            with open(name, "wb") as f:
                f.write(bmp)
PY
