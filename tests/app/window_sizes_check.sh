#!/usr/bin/env bash
# A new player's first board, headless against the local game server, in windows of other shapes than the
# design's: each frame a script reads is drawn, the whole design shows in the middle part of the design's
# proportions, and the margins beside it are one colour (the scene's background).
# Screenshots go to $BW_SHOT_DIR when it is set.
# Usage: window_sizes_check.sh <bellwick> <bellwick-server> <data folder>
set -euo pipefail
source "$(dirname "$0")/check_support.sh"
start_server

# size, left edge and width of the part the design is shown in
for case in "1280x720 437 405" "800x800 175 450" "1920x1080 656 608"; do
  read -r window_size left width <<<"$case"
  # Frames count faster than the start-up's server calls: by frame 1000 the board shows.
  cat >"$work/$window_size.txt" <<SCRIPT
1000 screenshot $shots/${window_size}_1000.png
1300 screenshot $shots/${window_size}_1300.png
1310 quit
SCRIPT
  play "$work/$window_size.txt" 1320 "$work/$window_size.log"
  for frame in 1000 1300; do
    python3 - "$shots/${window_size}_$frame.png" "$left" "$width" <<'PY' || exit 1
import struct, sys, zlib

def read_png(path):
    data = open(path, "rb").read()
    position, chunks, width = 8, b"", 0
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour == 6, "an RGBA picture"
        elif kind == b"IDAT":
            chunks += body
        position += 12 + length
    raw, stride, rows, previous = zlib.decompress(chunks), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - 4] if x >= 4 else 0
            b = previous[x]
            c = previous[x - 4] if x >= 4 else 0
            if kind == 1: line[x] = (line[x] + a) & 255
            elif kind == 2: line[x] = (line[x] + b) & 255
            elif kind == 3: line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, rows

path, left, width = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
picture_width, height, rows = read_png(path)
pixel = lambda x, y: rows[y][x * 4:x * 4 + 3]
margins = {pixel(x, y) for y in range(0, height, 7) for x in list(range(0, left, 5)) + list(range(left + width, picture_width, 5))}
inside = {pixel(x, y) for y in range(0, height, 7) for x in range(left, left + width, 5)}
if len(margins) != 1:
    sys.exit(f"{path}: the margins hold {len(margins)} colours")
if len(inside) < 50:
    sys.exit(f"{path}: the design's part holds only {len(inside)} colours: not drawn")
PY
  done
done
