#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders every picture of the game from the sources in this folder:
#   assets/main_title.png next_button.png incorrect.png help.png about.png   (24-bit RGB PNG)
#   and the same five at twice the size, as NAME@2x.png, for screens scaled above 1
#   assets/icon-32.png (32x32, 16 colours), tivelmar.ico (16, 32 and 48 px, 16 colours each)
#   and tivelmar.svg (the same drawing)
#   data/back_prima.bmp back2.bmp b1.bmp b2.bmp b3.bmp                        (24-bit BI_RGB bitmaps)
#
# Usage: assets/art/render.sh [OUTDIR]      OUTDIR defaults to the repository root.
# Needs (Debian): librsvg2-bin, imagemagick, fonts-urw-base35, fonts-liberation.
# The build never runs this; commit what it writes.
set -eu

art=$(cd "$(dirname "$0")" && pwd)
out=${1:-$art/../..}
mkdir -p "$out/assets" "$out/data"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# rsvg-convert loads palette.css through each picture's xml-stylesheet line; -s adds a look on top.
svg() { # svg SOURCE PNG [STYLESHEET]
    rsvg-convert --dpi-x 96 --dpi-y 96 ${3:+-s "$art/$3"} -o "$2" "$art/$1"
}
svg2x() { # svg2x SOURCE PNG
    rsvg-convert --dpi-x 96 --dpi-y 96 --zoom 2 -o "$2" "$art/$1"
}
# Flattened onto white so that no alpha channel survives; -strip keeps dates out of the files.
png24() { convert "$1" -background white -alpha remove -alpha off -strip -define png:color-type=2 PNG24:"$2"; }
bmp24() { convert "$1" -background white -alpha remove -alpha off -type truecolor BMP3:"$2"; }

for picture in main_title incorrect help about; do
    svg "$picture.svg" "$tmp/$picture.png"
    png24 "$tmp/$picture.png" "$out/assets/$picture.png"
    svg2x "$picture.svg" "$tmp/$picture@2x.png"
    png24 "$tmp/$picture@2x.png" "$out/assets/$picture@2x.png"
done
bmp24 "$tmp/main_title.png" "$out/data/back_prima.bmp"

svg back2.svg "$tmp/back2.png"
bmp24 "$tmp/back2.png" "$out/data/back2.bmp"

svg next_button.svg "$tmp/b1.png"
svg next_button.svg "$tmp/b2.png" look-hot.css
svg next_button.svg "$tmp/b3.png" look-pressed.css
png24 "$tmp/b1.png" "$out/assets/next_button.png"
svg2x next_button.svg "$tmp/next_button@2x.png"
png24 "$tmp/next_button@2x.png" "$out/assets/next_button@2x.png"
for look in b1 b2 b3; do
    bmp24 "$tmp/$look.png" "$out/data/$look.bmp"
done

# The icon keeps its transparent surround; crisp edges keep it within 16 colours.
svg icon.svg "$tmp/icon.png" crisp.css
convert "$tmp/icon.png" +dither -colors 16 -strip \
    -define png:bit-depth=4 PNG8:"$out/assets/icon-32.png"
# Windows' icon file: the 32 px image above and the same drawing rendered at 16 and 48 px.
for side in 16 48; do
    rsvg-convert --dpi-x 96 --dpi-y 96 -w $side -h $side -s "$art/crisp.css" -o "$tmp/icon-$side.png" "$art/icon.svg"
    convert "$tmp/icon-$side.png" +dither -colors 16 -strip PNG8:"$tmp/icon-$side-16.png"
done
convert "$tmp/icon-16-16.png" "$out/assets/icon-32.png" "$tmp/icon-48-16.png" -colors 16 "$out/assets/tivelmar.ico"
cp "$art/icon.svg" "$out/assets/tivelmar.svg"
