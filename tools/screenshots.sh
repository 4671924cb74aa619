#!/usr/bin/env bash
# Renders every window to PNG without a display, into docs/screenshots (or the given folder):
# the splash, the main window fresh and in a worked state, the four schemes, the About and
# reference windows and the exit confirmation. Builds the release preset's renderer first.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshots}
cmake --preset release >/dev/null
cmake --build --preset release --target tarvel_screenshot
QT_QPA_PLATFORM=offscreen build/release/tools/screenshot/tarvel_screenshot "$out" data
