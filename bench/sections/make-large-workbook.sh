#!/usr/bin/env bash
# Makes the large workbook that the reader benchmark reads: about a million cells (50,000 rows
# by 20 columns) written by LibreOffice from a generated CSV file. A sheet of the section
# table's kind, only much longer: a unique designation per row, whole and decimal numbers, and
# texts repeated from a small set, so that the shared-string table spans many CONTINUE records
# and the file (about 10 MB) needs DIFAT sectors for its FAT.
#
#   bench/sections/make-large-workbook.sh [OUTPUT]   (default build/large-workbook.xls)
#
# Not committed: run it once before the benchmark. Needs python3 and soffice.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
output=${1:-$root/build/large-workbook.xls}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$work/large-workbook.csv" <<'PY'
import csv
import sys

words = ["steel", "beam", "column", "frame", "hinged", "fixed", "HEA", "HEB", "IPE", "SHS",
         "RHS", "flange", "web", "plate", "bolt", "weld", "span", "load", "brace", "base"]
with open(sys.argv[1], "w", newline="", encoding="utf-8") as f:
    out = csv.writer(f)
    for row in range(50000):
        cells = ["Section %06d" % row]
        cells += [str(row * (col + 1)) for col in range(6)]            # whole numbers
        cells += ["%.4f" % (row / (col + 7)) for col in range(6)]      # decimals
        cells += [words[(row * 7 + col) % len(words)] for col in range(5)]
        cells += ["%.2f" % (row * 0.37 + col) for col in range(2)]
        out.writerow(cells)
PY

mkdir -p "$(dirname "$output")"
nice soffice "-env:UserInstallation=file://$work/profile" --headless \
  --infilter="CSV:44,34,76,1" --convert-to xls --outdir "$work" "$work/large-workbook.csv" \
  >/dev/null 2>&1
mv "$work/large-workbook.xls" "$output"
ls -l "$output"
