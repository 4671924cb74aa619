#!/usr/bin/env bash
# Installs what is missing, builds a release and starts the program in data/, the folder it
# reads its workbook and scheme pictures from.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake --preset release -DTARVEL_BUILD_TESTS=OFF -DTARVEL_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build --preset release --target tarvel
cd data
exec ../build/release/bin/tarvel
