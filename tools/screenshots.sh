#!/usr/bin/env bash
# Renders every window to PNG without a display, into docs/screenshots (or the given folder):
# the splash, the main window fresh and in a worked state, the four schemes, the About and
# reference windows, the exit confirmation, and the stability check's window, chart and sheet,
# at 100 %; and the worked main window at 150 % display scaling as
# main-window-families-150.png. Builds the release preset's renderer first.
# tools/screenshots-at-scales.sh renders every window at every common scale.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshots}
cmake --preset release >/dev/null
cmake --build --preset release --target tarvel_screenshot
QT_QPA_PLATFORM=offscreen build/release/tools/screenshot/tarvel_screenshot "$out" data
# The calculation sheet's page as a picture, where poppler-utils is installed.
if command -v pdftoppm >/dev/null; then
  pdftoppm -r 96 -png -singlefile "$out/calculation-sheet.pdf" "$out/calculation-sheet"
  # Its second page, the column's resistance.
  pdftoppm -r 96 -png -singlefile -f 2 -l 2 "$out/calculation-sheet.pdf" \
      "$out/calculation-sheet-resistance"
  rm "$out/calculation-sheet.pdf"
fi
scaled=$(mktemp -d)
trap 'rm -rf "$scaled"' EXIT
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1.5 \
    build/release/tools/screenshot/tarvel_screenshot "$scaled" data >/dev/null
cp "$scaled/main-window-families.png" "$out/main-window-families-150.png"
echo "$out/main-window-families-150.png"
