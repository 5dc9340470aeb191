#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Turns a bank written in UTF-8 with LF line ends (header line, then eleven-line blocks)
# into the game's file: Windows-1250, CR LF. Romanian ș ț Ș Ț have no place in
# Windows-1250, so they are stored as the cedilla letters ş ţ Ş Ţ the game shows as ș ț.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 SOURCE.txt BANK.zol" >&2; exit 2; }
sed -e 's/ș/ş/g; s/ț/ţ/g; s/Ș/Ş/g; s/Ț/Ţ/g' "$1" | iconv -f UTF-8 -t CP1250 | sed -e 's/$/\r/' > "$2"
