#!/bin/sh
# Draws the program icon at 32 x 32 (icon128.png) and 16 x 16 (icon16.png): eight vertical bars,
# white to black in colour-bar order, over the upper half, solid red below. Every colour is a
# full-intensity entry of the 16-colour VGA palette, and the files are written with a palette.
# Needs ImageMagick. Run from anywhere; writes next to this script and into packaging/icons.
set -eu
cd "$(dirname "$0")"

bars="#FFFFFF #FFFF00 #00FFFF #00FF00 #FF00FF #FF0000 #0000FF #000000"

draw_icon() {
    size=$1
    out=$2
    bar=$((size / 8))
    half=$((size / 2))
    set --
    x=0
    for colour in $bars; do
        set -- "$@" -fill "$colour" -draw "rectangle $x,0 $((x + bar - 1)),$((half - 1))"
        x=$((x + bar))
    done
    convert -size "${size}x${size}" xc:"#FF0000" "$@" \
        -define png:exclude-chunks=date,time -strip PNG8:"$out"
}

draw_icon 32 icon128.png
draw_icon 16 icon16.png

# The same picture at the sizes desktops look for, installed in the hicolor icon theme.
mkdir -p ../packaging/icons
for size in 16 32 48 64 128 256; do
    draw_icon "$size" "../packaging/icons/calvorin-$size.png"
done
