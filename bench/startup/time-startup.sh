#!/usr/bin/env bash
# The timing loop of run.sh, run inside the virtual display: PROBE BARE RUNS DATA_DIR
set -euo pipefail
probe=$1; bare=$2; runs=$3; data=$4
export QT_QPA_PLATFORM=xcb
with=$(mktemp -d)
cp "$data/database.xls" "$with/"
# Microseconds from the launch to the first paint, which the probe prints as it happens.
# ms FOLDER COMMAND [ARGUMENT...]
ms() { local s e; s=$(date +%s%N); e=$(cd "$1" && "${@:2}" 2>/dev/null | head -n 1); echo $(( (e - s) / 1000 )); }
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
# One warm-up of each, so that the first run does not pay for a cold disk cache.
ms "$with" "$bare" >/dev/null; ms "$with" "$probe" >/dev/null; ms "$with" "$probe" --splash >/dev/null
b=(); p=(); s=()
for _ in $(seq 1 "$runs"); do
  b+=("$(ms "$with" "$bare")"); p+=("$(ms "$with" "$probe")"); s+=("$(ms "$with" "$probe" --splash)")
done
mb=$(printf '%s\n' "${b[@]}" | median); mp=$(printf '%s\n' "${p[@]}" | median)
ms_=$(printf '%s\n' "${s[@]}" | median)
echo "runs: $runs (medians, microseconds from the launch to the first paint)"
echo "bare Qt window:            $mb"
echo "tarvel, catalogue loaded:  $mp"
awk -v p="$mp" -v b="$mb" 'BEGIN { printf "ratio tarvel / bare: %.2f\n", p / b }'
echo "tarvel, splash painted:    $ms_"
awk -v s="$ms_" -v b="$mb" 'BEGIN { printf "ratio splash / bare: %.2f\n", s / b }'
rm -rf "$with"
