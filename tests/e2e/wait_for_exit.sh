# Sourced by the end-to-end scripts: waits up to five seconds for the program (process $1) to
# end, then exits with its exit code, or with 1 when it is still running.
wait_for_exit() {
  local pid=$1 code
  for _ in $(seq 1 50); do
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
