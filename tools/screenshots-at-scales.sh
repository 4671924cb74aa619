#!/usr/bin/env bash
# Renders every window to PNG at the common display scales, 100, 125, 150 and 200 %, into
# FOLDER/100, FOLDER/125, FOLDER/150 and FOLDER/200 (default build/screenshots), to look at
# them side by side. Builds the release preset's renderer first. Runs on a virtual 3840 x 2160
# X display where xvfb-run is installed: the offscreen platform's 800 x 600 screen, at 200 %
# only 400 x 300, makes message boxes wrap their texts as no real screen would.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/screenshots}
cmake --preset release >/dev/null
cmake --build --preset release --target tarvel_screenshot
run=(env QT_QPA_PLATFORM=offscreen)
if command -v xvfb-run >/dev/null; then
    run=(xvfb-run -a -s '-screen 0 3840x2160x24' env QT_QPA_PLATFORM=xcb)
fi
for scale in 1 1.25 1.5 2; do
    percent=$(awk -v s="$scale" 'BEGIN { printf "%d", s * 100 }')
    mkdir -p "$out/$percent"
    QT_SCALE_FACTOR=$scale "${run[@]}" build/release/tools/screenshot/tarvel_screenshot \
        "$out/$percent" data
done
