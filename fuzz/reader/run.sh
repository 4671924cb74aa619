#!/usr/bin/env bash
# Runs the workbook reader's fuzzer for SECONDS (default 600), seeded with the reader fixtures,
# the shared workbook corpus and the kept regression inputs.
#
#   fuzz/reader/run.sh [SECONDS [LIBFUZZER FLAGS...]]
#
# For a long run that goes on past a crash, add: -fork=1 -ignore_crashes=1 -ignore_timeouts=1
#
# Builds with the fuzz preset into $TARVEL_FUZZ_BUILD (default build/fuzz). The growing corpus
# lives in build/fuzz-corpus and crashing inputs land in build/fuzz-artifacts, both outside
# git: copy a crash into fuzz/reader/regressions/ once the reader is fixed. Runs at low priority
# on one core. Exits non-zero when the fuzzer finds a crash, a leak or a timeout.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-600}
shift || true
build=${TARVEL_FUZZ_BUILD:-$root/build/fuzz}
shared=${TARVEL_SHARED_DIR:-$root/../shared}
corpus=$root/build/fuzz-corpus
artifacts=$root/build/fuzz-artifacts

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake --preset fuzz -B "$build" >/dev/null
fi
cmake --build "$build" --target reader_fuzzer -- -j2 >/dev/null

mkdir -p "$corpus/seeds" "$corpus/found" "$artifacts"
cp "$root"/tests/sections/fixtures/*.xls "$corpus/seeds/"
cp "$root"/fuzz/reader/regressions/* "$corpus/seeds/" 2>/dev/null || true
if [ -d "$shared/corpus/xls" ]; then
  find "$shared/corpus/xls" -maxdepth 1 -type f -name '*.xls' -exec cp {} "$corpus/seeds/" \;
fi

exec nice -n 10 "$build/fuzz/reader/reader_fuzzer" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=1048576 \
  -dict="$root/fuzz/reader/biff.dict" -artifact_prefix="$artifacts/" -print_final_stats=1 \
  "$@" "$corpus/found" "$corpus/seeds"
