#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the release build, the format check,
# the same tests under AddressSanitizer and UndefinedBehaviorSanitizer, and short fuzz runs of the
# workbook reader, of tarvel-mu's command line and batches, and of tarvel-frame's frame file.
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh --test

jobs=$(nproc)

echo "== release build and tests"
cmake --preset release -DTARVEL_BUILD_TESTS=ON -DTARVEL_BUILD_BENCHMARKS=ON >/dev/null
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"

echo "== format check"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

echo "== sanitizer build and tests"
cmake --preset asan-ubsan -DTARVEL_BUILD_TESTS=ON >/dev/null
cmake --build --preset asan-ubsan -j "$jobs"
ctest --preset asan-ubsan -j "$jobs"

echo "== short fuzz runs"
fuzz/reader/ci.sh
fuzz/command/run.sh 30
fuzz/frame_command/run.sh 30
