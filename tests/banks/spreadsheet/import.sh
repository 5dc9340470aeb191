#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# import.sh TOOL: the sheets LibreOffice Calc 7.4 saved from proba.zol's export import
# back to proba.zol; the one it saved in Windows-1250, which lost the ț of "Câți", is
# refused. Made with:
#   tivelmar-bank export proba.zol -o proba.csv
#   soffice --headless --infilter="CSV:44,34,76,1,1/2/2/2/3/2/4/2/5/2/6/2/7/2/8/2/9/2/10/2" --convert-to ods proba.csv
#   soffice --headless --convert-to 'csv:Text - txt - csv (StarCalc):59,34,76,1' proba.ods  # libreoffice-semicolon.csv
#   soffice --headless --convert-to 'csv:Text - txt - csv (StarCalc):9,34,33,1' proba.ods   # libreoffice-windows1250-tab.csv
# (the column formats 2 open every column as text: as "Standard", 01 comes back as 1,
# 1:3 as 01:03:00 AM and 3/4 as a date).
set -eu
tool=$1
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$tool" import "$here/libreoffice-semicolon.csv" -o "$work/proba.zol"
cmp "$here/proba.zol" "$work/proba.zol"
if "$tool" import "$here/libreoffice-windows1250-tab.csv" -o "$work/lost.zol" > "$work/out.txt"; then
    echo "the Windows-1250 sheet that lost a letter was taken" >&2
    exit 1
fi
grep -q 'libreoffice-windows1250-tab.csv:4: Intrebare 1: "Câ?i ani a trăit Metusala?" holds a "?" between letters' "$work/out.txt"
[ ! -e "$work/lost.zol" ]
