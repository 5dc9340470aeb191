#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Lays the controls the windows draw over the rendered pictures, to judge the composition:
# blue panels with sample captions, the "?", "X" and "OK" buttons, the arrow in its place.
# Usage: assets/art/mock.sh OUTDIR      (run render.sh first)
set -eu

root=$(cd "$(dirname "$0")/../.." && pwd)
out=$1
mkdir -p "$out"
sans=Liberation-Sans
bold=Liberation-Sans-Bold
blue='rgb(0,186,255)'

flat_buttons="-font $bold -pointsize 11 -fill black -draw \"text 446,20 '?'\" -pointsize 9 -draw \"text 462,19 'X'\""

eval convert "$root/assets/main_title.png" "$flat_buttons" "$out/mock_idle.png"

eval convert "$root/data/back2.bmp" \
    -fill "'$blue'" -draw "'rectangle 24,40 456,184'" -draw "'rectangle 19,282 125,314'" \
    -draw "'rectangle 24,182 384,206'" -draw "'rectangle 24,207 392,231'" -draw "'rectangle 24,232 392,256'" \
    -fill white -stroke black -draw "'circle 33,194 38,194'" -draw "'circle 33,219 38,219'" -draw "'circle 33,244 38,244'" \
    -stroke none -fill black -draw "'circle 33,194 35,194'" \
    -font $sans -pointsize 24 -draw "\"text 40,66 '12. Cine a zidit corabia'\"" -draw "\"text 90,92 'in care s-a salvat familia sa?'\"" \
    -pointsize 19 -draw "\"text 44,201 'Noe'\"" -draw "\"text 44,226 'Avraam'\"" -draw "\"text 44,251 'Moise'\"" \
    -font Liberation-Sans-Bold -pointsize 24 -draw "\"text 44,306 '73%'\"" \
    "$root/data/b1.bmp" -geometry +265+266 -composite "$flat_buttons" "$out/mock_test.png"

convert "$root/data/b1.bmp" "$root/data/b2.bmp" "$root/data/b3.bmp" -append "$out/mock_looks.png"

convert "$root/assets/incorrect.png" -fill "$blue" -draw 'rectangle 72,32 384,96' \
    -font $bold -pointsize 16 -fill black \
    -draw "text 72,48 'Raspuns corect: Noe'" -draw "text 72,67 '(Geneza 6:14)'" \
    -pointsize 13 -draw "text 207,105 'OK'" "$out/mock_incorrect.png"

for window in help about; do
    convert "$root/assets/$window.png" -font $bold -pointsize 13 -fill black \
        -draw "text 145,333 'OK'" "$out/mock_$window.png"
done
