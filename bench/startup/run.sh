#!/usr/bin/env bash
# Times start-up, from the launch to the main window's first paint, against a bare Qt window, side by side and
# interleaved, under a virtual X display. Usage: bench/startup/run.sh [BUILD_DIR] [RUNS]
# Prints the median of each and their ratio, then the median time to the splash window's first
# paint and its ratio to the bare window. (What the three catalogue loads cost on their own is
# measured by tarvel_catalogue_load_bench.)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
runs=${2:-30}
probe=$build/bench/startup/tarvel_startup_probe
bare=$build/bench/startup/bare_window_probe
[ -x "$probe" ] && [ -x "$bare" ] || { echo "build the release preset first" >&2; exit 1; }

exec xvfb-run -a -s "-screen 0 1280x1024x24" "$root/bench/startup/time-startup.sh" "$probe" "$bare" "$runs" "$root/data"
