#!/usr/bin/env bash
# Measures the reader's peak memory on a workbook against the goal "at most (file size + cell
# texts) x 2": the peak resident size of reader_peak_memory reading the file, less that of the
# same process stopping before the read.
#
#   bench/sections/peak-memory.sh BUILD_DIR [WORKBOOK]   (default build/large-workbook.xls)
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
driver=$1/bench/sections/reader_peak_memory
workbook=${2:-$root/build/large-workbook.xls}

peak_kb() { /usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -1; }

baseline=$(peak_kb "$driver" "$workbook" --baseline)
reading=$(peak_kb "$driver" "$workbook")
"$driver" "$workbook"
goal=$("$driver" "$workbook" | awk '$1 == "goal_bytes" { print int($2 / 1024) }')
used=$((reading - baseline))
echo "peak_kb	$reading"
echo "baseline_kb	$baseline"
echo "used_kb	$used"
echo "goal_kb	$goal"
if [ "$used" -le "$goal" ]; then echo "within the goal"; else echo "OVER the goal"; fi
