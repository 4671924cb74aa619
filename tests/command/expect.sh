#!/usr/bin/env bash
# Runs a command and checks its exit status and what it wrote.
#   expect.sh EXIT STDOUT_PATTERN STDERR_PATTERN INPUT -- COMMAND [ARGUMENT...]
# The patterns are extended regular expressions matched against the whole output ("^$" asks for
# none); INPUT is a file for standard input, or - for none.
set -uo pipefail
expected_exit=$1 out_pattern=$2 err_pattern=$3 input=$4
shift 5
[ "$input" = - ] && input=/dev/null

out_file=$(mktemp) err_file=$(mktemp)
trap 'rm -f "$out_file" "$err_file"' EXIT
"$@" <"$input" >"$out_file" 2>"$err_file"
status=$?
out=$(cat "$out_file"; echo .) out=${out%.}
err=$(cat "$err_file"; echo .) err=${err%.}

failed=0
check() { # name pattern text
  [[ $3 =~ $2 ]] && return
  printf '%s does not match /%s/:\n%s\n' "$1" "$2" "$3"
  failed=1
}
if [ "$status" != "$expected_exit" ]; then
  echo "exit status $status, expected $expected_exit"
  failed=1
fi
check stdout "$out_pattern" "$out"
check stderr "$err_pattern" "$err"
exit $failed
