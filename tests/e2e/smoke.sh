#!/usr/bin/env bash
# Starts the real program under a virtual X display in a fresh folder holding the catalogue,
# waits for its main window, then ends it the way a user does: Esc, and Enter for "Yes".
# Usage: smoke.sh TARVEL_BINARY DATA_DIR
set -euo pipefail
. "$(dirname "$0")/wait_for_exit.sh"
binary=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$data"/database.xls "$work"/ 2>/dev/null || true
cd "$work"

export QT_QPA_PLATFORM=xcb
"$binary" & pid=$!

window=""
for _ in $(seq 1 100); do
  window=$(xdotool search --name '^Tarvel v2\.0$' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "the main window did not appear"; kill "$pid" 2>/dev/null; exit 1
fi
geometry=$(xdotool getwindowgeometry "$window")
echo "$geometry"
echo "$geometry" | grep -q 'Geometry: 701x743' || { echo "wrong size"; kill "$pid"; exit 1; }

# Let the splash close, then ask to leave and confirm.
sleep 1.5
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers Escape
confirm_exit "$pid"

wait_for_exit "$pid"
