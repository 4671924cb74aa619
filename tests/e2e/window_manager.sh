#!/usr/bin/env bash
# Starts the real program under a real window manager (openbox) on a virtual X display: the
# main window's frame, title bar included, stands in the middle of the screen, and the About
# window comes with a title bar carrying its caption, centred too. Ends the program with Esc
# and Enter for "Yes". Usage: window_manager.sh TARVEL_BINARY DATA_DIR (run inside xvfb-run).
set -euo pipefail
. "$(dirname "$0")/wait_for_exit.sh"
binary=$1
data=$2
work=$(mktemp -d)
cp "$data"/database.xls "$work"/
cd "$work"

openbox --sm-disable >/dev/null 2>&1 & wm=$!
trap 'kill "$wm" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 1 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

export QT_QPA_PLATFORM=xcb
"$binary" & pid=$!
fail() { echo "$1"; kill "$pid" 2>/dev/null || true; exit 1; }

find_window() { # NAME: the first mapped window of that name
  local id
  for _ in $(seq 1 100); do
    for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
      echo "$id"
      return 0
    done
    sleep 0.1
  done
  return 1
}

screen=($(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}'))

# Prints "left right top bottom" of the window's frame as the window manager drew it.
extents() {
  xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,
}

# How far the framed window's middle lies from the screen's, in pixels: "dx dy".
off_centre() {
  local e x y w h
  e=($(extents "$1"))
  [ "${#e[@]}" -eq 4 ] || { echo "no frame"; return; }
  x=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print $4}')
  y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ {print $4}')
  w=$(xwininfo -id "$1" | awk '/Width:/ {print $2}')
  h=$(xwininfo -id "$1" | awk '/Height:/ {print $2}')
  echo $(( 2 * (x - e[0]) + w + e[0] + e[1] - screen[0] )) \
       $(( 2 * (y - e[2]) + h + e[2] + e[3] - screen[1] ))
}

centred() { # WINDOW: true once its frame stands in the middle, to a pixel of rounding
  local d
  for _ in $(seq 1 30); do
    d=($(off_centre "$1"))
    if [ "${#d[@]}" -eq 2 ] && [ "${d[0]#-}" -le 2 ] && [ "${d[1]#-}" -le 2 ]; then
      return 0
    fi
    sleep 0.1
  done
  echo "off the centre by (twice) ${d[*]}"
  return 1
}

main=$(find_window '^Tarvel v2\.0$') || fail "the main window did not appear"
centred "$main" || fail "the main window's frame is not centred"
main_frame=($(extents "$main"))
echo "main window: frame ${main_frame[*]}, centred"
[ "${main_frame[2]}" -gt "${main_frame[0]}" ] || fail "the main window has no title bar"

# Let the splash close, then open the About window with its button.
sleep 1.5
xdotool windowfocus --sync "$main"
xdotool mousemove --window "$main" $((276 + 71)) $((702 + 20)) click 1
about=$(find_window '^За програмата$') || fail "the About window did not appear"
about_frame=($(extents "$about"))
echo "About window: frame ${about_frame[*]}"
[ "${#about_frame[@]}" -eq 4 ] && [ "${about_frame[2]}" -gt "${about_frame[0]}" ] \
  || fail "the About window has no title bar"
xprop -id "$about" _NET_WM_NAME | grep -q '"За програмата"' || fail "wrong caption"
centred "$about" || fail "the About window's frame is not centred"

# Enter presses "Затвори"; then leave the program as a user does.
xdotool key --clearmodifiers Return
for _ in $(seq 1 30); do
  xdotool search --onlyvisible --name '^За програмата$' >/dev/null 2>&1 || break
  sleep 0.1
done
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers Escape
confirm_exit "$pid"

wait_for_exit "$pid"
