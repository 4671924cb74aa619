#!/usr/bin/env bash
# Starts the real program in a fresh folder with the catalogue, with Qt's accessibility bridge
# on a private session bus, and lets accessibility.py read and drive it; the program must end
# with code 0 through its exit confirmation. Usage: accessibility.sh TARVEL_BINARY [DATA_DIR]
# (run inside xvfb-run and dbus-run-session). Without DATA_DIR the folder stays empty, for an
# installed launcher that finds its own catalogue.
set -euo pipefail
. "$(dirname "$0")/wait_for_exit.sh"
binary=$1
data=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -n "$data" ]; then
  cp "$data"/database.xls "$data"/n1.bmp "$data"/n1a.bmp "$work"/
fi
cd "$work"
# What the program remembers stays in the fresh folder, away from the user's settings.
export XDG_CONFIG_HOME="$work/config"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The accessibility bus is up before the program looks for it, as on a desktop.
/usr/libexec/at-spi-bus-launcher --launch-immediately & bus=$!
trap 'kill "$bus" 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 1
LC_ALL=en_US.UTF-8 "$binary" & pid=$!
if ! /usr/bin/python3 "$here/accessibility.py"; then
  kill "$pid" 2>/dev/null || true
  exit 1
fi
wait_for_exit "$pid"
