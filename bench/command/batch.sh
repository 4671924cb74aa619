#!/usr/bin/env bash
# Times a batch of frames through tarvel-mu --csv, against anchors measured in the same run:
# one frame through tarvel-mu (its start-up) and a plain copy of the same file (cat).
#   bench/command/batch.sh [BUILD_DIR] [ROWS]       (defaults: build/release, 100000)
# The frames mix catalogue sections on both axes with typed J values, both bases, all three
# far ends and one- and two-beam frames, cycling through the whole catalogue. Each time is the
# best of five runs. The goal is a batch of 100 000 frames in under a second.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/release}
rows=${2:-100000}
program=$build/bin/tarvel-mu
[ -x "$program" ] || { echo "no $program: build the release first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
csv=$work/frames.csv

# The frames: cycle through the catalogue's designations for the column and the beams.
awk -F, -v rows="$rows" '
  { name[n++] = $1 }
  END {
    split("hinged fixed", bases, " "); split("roller continuous fixed", ends, " ")
    print "frame,base,far_end,lc,column,column_axis,jc,lr1,left_beam,j1,lr2,right_beam,right_beam_axis,j2"
    for (i = 0; i < rows; i++) {
      column = name[i % n]; right = name[(i * 7 + 3) % n]; left = name[(i * 13 + 5) % n]
      axis = (i % 4 == 0) ? "y" : "x"
      lc = 300 + (i % 50) * 10; lr = 400 + (i % 80) * 10
      if (i % 5 == 0)        # typed J values for the column, one beam
        printf "F%d,%s,%s,%d,,,%d,,,,%d,,,%.1f\n", i, bases[i % 2 + 1], ends[i % 3 + 1], lc, 1000 + i % 9000, lr, 500 + (i % 700) * 1.5
      else if (i % 2 == 0)   # two beams from the catalogue
        printf "F%d,%s,%s,%d,%s,%s,,%d,%s,,%d,%s,%s,\n", i, bases[i % 2 + 1], ends[i % 3 + 1], lc, column, axis, lr + 100, left, lr, right, axis
      else                   # one beam from the catalogue
        printf "F%d,%s,%s,%d,%s,%s,,,,,%d,%s,x,\n", i, bases[i % 2 + 1], ends[i % 3 + 1], lc, column, axis, lr, right
    }
  }' data/catalogue.csv >"$csv"

best() { # command...: the best of five wall-clock times in seconds
  local best_time=
  for _ in 1 2 3 4 5; do
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    local t=$(( end - start ))
    if [ -z "$best_time" ] || [ "$t" -lt "$best_time" ]; then best_time=$t; fi
  done
  awk -v ns="$best_time" 'BEGIN { printf "%.4f", ns / 1e9 }'
}

export LC_ALL=C.UTF-8
(cd data && "../$program" --csv "$csv" >"$work/out.csv") || status=$?
status=${status:-0}
failed=$(awk -F, 'NR > 1 && $NF != "" { n++ } END { print n + 0 }' "$work/out.csv")

one=$(cd data && best "../$program" --jc 1000 --lc 600 --j2 1000 --lr2 400)
copy=$(best cat "$csv")
batch=$(cd data && best "../$program" --csv "$csv")

echo "frames: $rows ($(wc -c <"$csv") bytes), exit status $status, rows with an error: $failed"
echo "one frame (start-up anchor): $one s"
echo "cat of the same file:        $copy s"
echo "batch:                       $batch s"
awk -v b="$batch" -v o="$one" -v c="$copy" -v r="$rows" 'BEGIN {
  printf "batch / one frame: %.1f;  batch / cat: %.1f;  per frame: %.2f us\n", b / o, b / c, (b - o) / r * 1e6
  printf "goal (under 1 s): %s\n", b < 1 ? "met" : "missed" }'
