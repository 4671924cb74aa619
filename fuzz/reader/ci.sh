#!/usr/bin/env bash
# The short fuzz run of CI: builds the reader's fuzzer and runs it for about a minute, so that it
# keeps building and keeps finding nothing. Fails on any crash, leak or timeout it finds.
set -euo pipefail
exec "$(dirname "$0")/run.sh" "${1:-60}"
