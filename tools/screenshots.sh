#!/usr/bin/env bash
# Renders every window to PNG without a display, into docs/screenshots (or the given folder):
# the splash, the main window fresh and in a worked state, the four schemes, the About and
# reference windows, the exit confirmation, and the stability check's window, chart and sheet.
# Builds the release preset's renderer first.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshots}
cmake --preset release >/dev/null
cmake --build --preset release --target tarvel_screenshot
QT_QPA_PLATFORM=offscreen build/release/tools/screenshot/tarvel_screenshot "$out" data
# The calculation sheet's page as a picture, where poppler-utils is installed.
if command -v pdftoppm >/dev/null; then
  pdftoppm -r 96 -png -singlefile "$out/calculation-sheet.pdf" "$out/calculation-sheet"
  rm "$out/calculation-sheet.pdf"
fi
