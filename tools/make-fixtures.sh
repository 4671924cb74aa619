#!/usr/bin/env bash
# Makes the workbook reader's .xls fixtures with two independent real writers and writes the
# table of what each one holds. Run it again after changing the fixture descriptions in
# tests/sections/fixtures/sources/write_sources.py, then commit the changed .xls files.
#
#   tools/make-fixtures.sh [SHARED_DIR]
#
# Steps:
#   1. write_sources.py writes one source document per fixture: flat OpenDocument (.fods) for
#      LibreOffice and Gnumeric XML (.gnumeric) for Gnumeric, so that number formats, sheets,
#      the active sheet, sizes, zoom and formulas are set exactly;
#   2. LibreOffice (soffice --headless --convert-to xls) and Gnumeric (ssconvert, format
#      excel_biff8) turn them into Excel 97-2003 workbooks;
#   3. repack_cfb.py copies one LibreOffice workbook into a compound file with 4096-byte
#      sectors, which neither writer makes;
#   4. EXPECTED.tsv gets the sheet and cell lines from the descriptions and the stored sizes of
#      the sized fixtures, read back from the written files.
# SHARED_DIR (default ../shared beside the repository) supplies data/sections.csv for the
# 379-row section table; without it that fixture is left as it is.
#
# Needs: python3, soffice (LibreOffice 7.4 was used) and ssconvert (Gnumeric 1.12.55).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
fixtures=$root/tests/sections/fixtures
sources=$fixtures/sources
shared=${1:-$root/../shared}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/xls"

python3 "$sources/write_sources.py" "$work/src" "$shared/data/sections.csv"

# A private profile, so that a LibreOffice already running elsewhere does not take the job.
soffice "-env:UserInstallation=file://$work/profile" --headless --convert-to xls \
  --outdir "$work/xls" "$work"/src/*.fods >/dev/null 2>&1
for source in "$work"/src/*.gnumeric; do
  ssconvert -T Gnumeric_Excel:excel_biff8 "$source" "$work/xls/$(basename "$source" .gnumeric).xls"
done
python3 "$sources/repack_cfb.py" "$work/xls/sst_continue_lo.xls" "$work/xls/sector_4096_lo.xls"

for source in "$work"/src/*.fods "$work"/src/*.gnumeric; do
  name=$(basename "${source%.*}")
  test -s "$work/xls/$name.xls" || { echo "no workbook written for $name" >&2; exit 1; }
done

{
  cat "$sources/expected-header.tsv"
  cat "$work/src/expected-cells.tsv"
  sed -n 's/^\(sheet\|cell\)\tsst_continue_lo\.xls/\1\tsector_4096_lo.xls/p' \
    "$work/src/expected-cells.tsv"
  for name in row_heights_column_widths_lo sizes_zoom_gnumeric; do
    python3 "$sources/inspect_xls.py" "$work/xls/$name.xls" --sizes "$name.xls"
  done
} >"$fixtures/EXPECTED.tsv"

cp "$work"/xls/*.xls "$fixtures/"
ls -l "$fixtures"/*.xls
