#!/bin/sh
# Makes data/database.xls from data/catalogue.csv with LibreOffice, then reads the workbook back
# with LibreOffice and checks that it holds exactly the catalogue.
#
#   tools/make-catalogue.sh            write data/database.xls and check it
#   tools/make-catalogue.sh --check    only check the committed data/database.xls
#
# The catalogue goes through a flat OpenDocument spreadsheet written here, not through LibreOffice's
# CSV import: every cell then carries its type explicitly (designations are strings, Jx and Jy are
# floats under the default General format) and the columns get their widths, so nothing depends on
# the import's type guessing or on the locale of the machine.
set -eu

repo=$(cd "$(dirname "$0")/.." && pwd)
csv="$repo/data/catalogue.csv"
xls="$repo/data/database.xls"
mode=${1:-make}

command -v soffice >/dev/null || { echo "soffice (LibreOffice) is needed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A private profile, so that a LibreOffice already running on this machine is neither used nor
# disturbed, and the user's settings (locale, formats) play no part.
profile="-env:UserInstallation=file://$work/profile"

if [ "$mode" = make ]; then
    # The default font is Arial 10, as in workbooks made by the spreadsheet the format comes
    # from, so that a reader sizing columns by that font's 7 px digit width gets the intended
    # widths: 1.255in and 0.535in come out as 114 px for the designations (the longest,
    # SHS 500x500x12.5, is 107 px in the grids' bold 8 pt Tahoma) and 49 px for the values (the
    # longest about 37 px), so that the three columns fit a 241 px grid beside its scroll bar.
    awk -F, '
    function xml(s) { gsub(/&/, "\\&amp;", s); gsub(/</, "\\&lt;", s); gsub(/>/, "\\&gt;", s); return s }
    BEGIN {
        print "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        print "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
        print " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
        print " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
        print " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
        print " xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\""
        print " xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\""
        print " office:version=\"1.2\" office:mimetype=\"application/vnd.oasis.opendocument.spreadsheet\">"
        print "<office:font-face-decls><style:font-face style:name=\"Arial\" svg:font-family=\"Arial\"/></office:font-face-decls>"
        print "<office:styles><style:default-style style:family=\"table-cell\">"
        print "<style:text-properties style:font-name=\"Arial\" fo:font-size=\"10pt\"/></style:default-style></office:styles>"
        print "<office:automatic-styles>"
        print "<style:style style:name=\"designation\" style:family=\"table-column\">"
        print "<style:table-column-properties style:column-width=\"1.255in\"/></style:style>"
        print "<style:style style:name=\"value\" style:family=\"table-column\">"
        print "<style:table-column-properties style:column-width=\"0.535in\"/></style:style>"
        print "</office:automatic-styles>"
        print "<office:body><office:spreadsheet><table:table table:name=\"Sections\">"
        print "<table:table-column table:style-name=\"designation\"/>"
        print "<table:table-column table:style-name=\"value\" table:number-columns-repeated=\"2\"/>"
    }
    NF != 3 { printf "catalogue.csv line %d: %d fields\n", NR, NF > "/dev/stderr"; failed = 1; exit 1 }
    $2 !~ /^[0-9]+(\.[0-9]+)?$/ || $3 !~ /^[0-9]+(\.[0-9]+)?$/ {
        printf "catalogue.csv line %d: Jx and Jy must be plain decimals\n", NR > "/dev/stderr"
        failed = 1; exit 1
    }
    {
        printf "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>%s</text:p></table:table-cell>", xml($1)
        for (i = 2; i <= 3; i++)
            printf "<table:table-cell office:value-type=\"float\" office:value=\"%s\"><text:p>%s</text:p></table:table-cell>", $i, $i
        print "</table:table-row>"
    }
    END {
        if (failed) exit 1
        print "</table:table></office:spreadsheet></office:body></office:document>"
    }' "$csv" > "$work/database.fods"

    soffice "$profile" --headless --convert-to "xls:MS Excel 97" --outdir "$work" \
        "$work/database.fods" > "$work/convert.log" 2>&1 || { cat "$work/convert.log" >&2; exit 1; }
    [ -s "$work/database.xls" ] || { cat "$work/convert.log" >&2; exit 1; }
    cp "$work/database.xls" "$xls"
    echo "wrote $xls"
fi

# Read the workbook back: the first sheet as CSV, UTF-8, comma-separated, every text cell quoted
# and numbers as shown under their format. Designations must come back as quoted texts and the
# values as unquoted numbers, row for row.
cp "$xls" "$work/readback.xls"
soffice "$profile" --headless \
    --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,true,true,true' \
    --outdir "$work" "$work/readback.xls" > "$work/readback.log" 2>&1 \
    || { cat "$work/readback.log" >&2; exit 1; }
sed 's/^\([^,]*\),\(.*\)$/"\1",\2/' "$csv" > "$work/expected.csv"
tr -d '\r' < "$work/readback.csv" > "$work/actual.csv"
if diff -u "$work/expected.csv" "$work/actual.csv" > "$work/diff.txt"; then
    echo "$xls reads back as $(wc -l < "$csv") rows identical to data/catalogue.csv"
else
    head -n 20 "$work/diff.txt" >&2
    echo "$xls differs from data/catalogue.csv" >&2
    exit 1
fi
