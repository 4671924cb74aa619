# Sourced by the end-to-end scripts.

# Waits up to fifteen seconds for the program (process $1) to end, then exits with its exit
# code, or with 1 when it is still running.
wait_for_exit() {
  local pid=$1 code
  for _ in $(seq 1 150); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid" && code=0 || code=$?
      echo "exit code $code"
      exit "$code"
    fi
    sleep 0.1
  done
  echo "the program did not end after the exit confirmation"
  kill "$pid"
  exit 1
}

# Answers "Yes" in the exit confirmation of the program (process $1) once it is up: on a busy
# machine it can take a while to appear, and an Enter that reached the main window instead
# would press its default button. Exits with 1 when it never comes.
confirm_exit() {
  local pid=$1 confirm=""
  for _ in $(seq 1 100); do
    confirm=$(xdotool search --name '^Confirm$' 2>/dev/null | head -n 1 || true)
    [ -n "$confirm" ] && break
    sleep 0.1
  done
  if [ -z "$confirm" ]; then
    echo "the exit confirmation did not appear"
    kill "$pid" 2>/dev/null
    exit 1
  fi
  xdotool windowfocus --sync "$confirm"
  xdotool key --clearmodifiers Return
}
