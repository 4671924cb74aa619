#!/bin/sh
# Renders the scheme bitmaps that the main window loads from its working folder:
# data/n1.bmp, n2.bmp, n1a.bmp and n2a.bmp, 366 x 267, 24-bit, from resources/schemes/*.svg.
# n1.svg is also the start picture built into the program.
#
# Run it after editing a scheme and commit the four BMPs:
#     tools/render-schemes.sh [BUILD_DIR]        (default: build/release, configured beforehand)
# It builds the render tool in BUILD_DIR, checks that the drawing the schemes share is still the
# same in every file, and writes the bitmaps. Output is repeatable: the same sources give the same
# bytes with the same Qt.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
schemes=$root/resources/schemes

# group FILE NAME: the lines of the group <g id="NAME"> ... </g> of a scheme source.
group() {
    awk -v open="<g id=\"$2\">" 'index($0, open) { on = 1 } on { print } on && /<\/g>/ { exit }' "$1"
}

# same_group NAME FILE...: fail unless the group is present and identical in every file.
same_group() {
    name=$1
    shift
    first=$(group "$schemes/$1.svg" "$name")
    if [ -z "$first" ]; then
        echo "render-schemes: $1.svg has no group \"$name\"" >&2
        exit 1
    fi
    for other in "$@"; do
        if [ "$(group "$schemes/$other.svg" "$name")" != "$first" ]; then
            echo "render-schemes: group \"$name\" of $other.svg differs from $1.svg" >&2
            exit 1
        fi
    done
}

same_group right-beam n1 n2 n1a n2a
same_group left-beam n1 n2
same_group hinged-column n1 n1a
same_group fixed-column n2 n2a

cmake --build "$build" --target tarvel_render
tool=$build/tools/render/tarvel_render
if [ ! -x "$tool" ]; then
    echo "render-schemes: no tarvel_render in $build" >&2
    exit 1
fi

for scheme in n1 n2 n1a n2a; do
    env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
        "$tool" "$root/data/$scheme.bmp" "$schemes/$scheme.svg"
    echo "data/$scheme.bmp"
done
