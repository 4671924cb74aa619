#!/usr/bin/env bash
# Renders the frame window with tools/frame_screenshot/three-storeys.json at 100, 150 and 200 %,
# offscreen (the window alone) and under openbox on a virtual X display (the whole screen, the
# window manager's frame included), into FOLDER (default build/frame-screenshots):
#   offscreen-100.png … offscreen-200.png, openbox-100.png … openbox-200.png
# Each scale gets the screen it is usually chosen for: 1920 x 1080 at 100 %, 2880 x 1620 at
# 150 %, 3840 x 2160 at 200 %; the window's first size depends on it. The README's pictures
# are offscreen-100.png and offscreen-150.png. Builds the renderer first.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=$(realpath -m "${1:-build/frame-screenshots}")
frame=$PWD/tools/frame_screenshot/three-storeys.json
cmake --build --preset release --target tarvel_frame_screenshot >/dev/null
shot=$PWD/build/release/tools/frame_screenshot/tarvel_frame_screenshot
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
have_openbox=yes
if ! command -v xvfb-run >/dev/null || ! command -v openbox >/dev/null; then
    echo "no xvfb-run or openbox: the openbox pictures are skipped" >&2
    have_openbox=
fi
for setting in 1:1920x1080 1.5:2880x1620 2:3840x2160; do
    scale=${setting%%:*} screen=${setting#*:}
    percent=$(awk -v s="$scale" 'BEGIN { printf "%d", s * 100 }')
    printf '{"screens": [{"name": "screen", "x": 0, "y": 0, "width": %d, "height": %d}]}\n' \
        "${screen%x*}" "${screen#*x}" >"$work/screen.json"
    QT_SCALE_FACTOR=$scale QT_QPA_PLATFORM=offscreen:configfile=$work/screen.json \
        "$shot" "$out/offscreen-$percent.png" data "$frame"
    [ -n "$have_openbox" ] || continue
    # openbox manages the display; the renderer grabs the whole screen once the window shows.
    QT_SCALE_FACTOR=$scale xvfb-run -a -s "-screen 0 ${screen}x24" bash -c '
        openbox --sm-disable >/dev/null 2>&1 & wm=$!
        for _ in $(seq 50); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
            sleep 0.1
        done
        QT_QPA_PLATFORM=xcb "$0" "$1" data "$2" --screen
        kill $wm' "$shot" "$out/openbox-$percent.png" "$frame"
done
