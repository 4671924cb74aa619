#!/usr/bin/env bash
# Starts the real tarvel-frame --window on a frame file in a fresh folder with the catalogue,
# with Qt's accessibility bridge on a private session bus, and lets frame_accessibility.py read
# and drive it, comparing λ_cr with what the command itself answers for the same file; the
# window must end with code 0. Usage: frame_accessibility.sh TARVEL_FRAME_BINARY DATA_DIR
# (run inside xvfb-run and dbus-run-session).
set -euo pipefail
. "$(dirname "$0")/wait_for_exit.sh"
binary=$1
data=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$data"/database.xls "$work"/
cd "$work"
cat >frame.json <<'JSON'
{ "bays": [600, 800],
  "base": ["hinged", "fixed", "fixed"],
  "storeys": [
    { "height": 500, "braced": false,
      "columns": [ {"J": 5696, "N": 300}, {"section": "HEB 300", "N": 1500}, {"J": 5696, "N": 300} ],
      "beams": [ {"section": "IPE 360"}, {"J": 23130} ] },
    { "height": 350, "braced": false,
      "columns": [ {"J": 2492, "N": 100}, {"J": 8091, "N": 500}, {"J": 2492, "N": 100} ],
      "beams": [ {"J": 8356}, {"J": 8356} ] } ] }
JSON
export LC_ALL=en_US.UTF-8
# The window remembers its last folder in its settings: the test's own, not the user's.
export XDG_CONFIG_HOME=$work/config
# The command's own answer, which the window must show.
FRAME_LAMBDA=$("$binary" frame.json --json | python3 -c 'import json, sys; print(json.load(sys.stdin)["load_factor"])')
export FRAME_LAMBDA
echo "tarvel-frame --json: load factor $FRAME_LAMBDA"

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
/usr/libexec/at-spi-bus-launcher --launch-immediately & bus=$!
trap 'kill "$bus" 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 1
"$binary" --window frame.json & pid=$!
if ! /usr/bin/python3 "$here/frame_accessibility.py"; then
  kill "$pid" 2>/dev/null || true
  exit 1
fi
wait_for_exit "$pid"
