#!/usr/bin/env bash
# Runs tarvel-frame's fuzzer for SECONDS (default 60), seeded with the frames of its tests.
#   fuzz/frame_command/run.sh [SECONDS [LIBFUZZER FLAGS...]]
# Builds with the fuzz preset into $TARVEL_FUZZ_BUILD (default build/fuzz); the growing corpus
# lives in build/fuzz-frame-corpus and crashing inputs land in build/fuzz-artifacts. Exits
# non-zero when the fuzzer finds a crash, a leak or a timeout.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
seconds=${1:-60}
shift || true
build=${TARVEL_FUZZ_BUILD:-$root/build/fuzz}
corpus=$root/build/fuzz-frame-corpus
artifacts=$root/build/fuzz-artifacts

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake --preset fuzz -B "$build" >/dev/null
fi
cmake --build "$build" --target frame_fuzzer -- -j2 >/dev/null
mkdir -p "$corpus" "$artifacts"

exec nice -n 10 "$build/fuzz/frame_command/frame_fuzzer" \
  -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
  -dict="$root/fuzz/frame_command/frame.dict" -artifact_prefix="$artifacts/" -print_final_stats=1 \
  "$@" "$corpus" "$root/tests/frame_command/frames"
