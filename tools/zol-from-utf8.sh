#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Turns a bank written in UTF-8 (header line, then eleven-line blocks) into the game's
# file: Windows-1250, CR LF. Romanian ș ț Ș Ț have no place in Windows-1250, so they are
# stored as the cedilla letters ş ţ Ş Ţ the game shows as ș ț.
#
# The bank is replaced only once the whole source has converted: a refused source, a
# missing one or a full disk leaves it as it was.
set -euo pipefail
name=${0##*/}
die() {
    printf '%s: %s\n' "$name" "$1" >&2
    exit 1
}
[ $# -eq 2 ] || { echo "usage: $name SOURCE.txt BANK.zol" >&2; exit 2; }
source=$1
bank=$2
[ -e "$source" ] || die "$source: no such file"
[ -f "$source" ] || die "$source: not a regular file"
[ -r "$source" ] || die "$source: cannot be read"
if [ "$source" -ef "$bank" ]; then
    die "$source and $bank are the same file: the source would be lost"
fi
# The new bank takes the old one's place: through a link, the file it names.
if [ -L "$bank" ]; then
    bank=$(readlink -f -- "$bank")
fi
if [ -e "$bank" ] && [ ! -f "$bank" ]; then
    die "$bank: not a regular file, left as it is"
fi

export LC_ALL=C.UTF-8
# Each line not valid UTF-8 fails to match '.*' here.
bad=$(grep -naxv '.*' -- "$source" | head -n 1 | cut -d: -f1) || true
if [ -n "$bad" ]; then
    die "$source:$bad: not valid UTF-8 (is the file in Windows-1250 already?); save it as UTF-8"
fi

folder=$(dirname -- "$bank")
temporary=$(mktemp "$folder/.${bank##*/}.XXXXXX" 2>/dev/null) || die "$bank: cannot write in $folder"
trap 'rm -f -- "$temporary"' EXIT

# A byte-order mark goes, and so does a CR before LF, which would come out doubled.
utf8() {
    sed -e '1s/^\xef\xbb\xbf//' -e 's/ș/ş/g; s/ț/ţ/g; s/Ș/Ş/g; s/Ț/Ţ/g' -e 's/\r$//' -- "$source"
}
set +e
utf8 | iconv -f UTF-8 -t CP1250 2>/dev/null | sed -e 's/$/\r/' > "$temporary"
statuses=("${PIPESTATUS[@]}")
set -e
if [ "${statuses[1]}" -ne 0 ]; then
    # Every character Windows-1250 holds, its 123 above ASCII spelt out by iconv itself.
    upper=$(printf '%b' "$(printf '\\x%02x' {128..255} | sed -e 's/\\x81\|\\x83\|\\x88\|\\x90\|\\x98//g')" |
        iconv -f CP1250 -t UTF-8 2>/dev/null) || true
    found=$(utf8 | grep -naoP -m 1 "[^\\x{00}-\\x{7f}$upper]" | head -n 1) || true
    [ -n "$found" ] || die "$source: iconv could not convert it to Windows-1250"
    line=${found%%:*}
    character=${found#*:}
    die "$source:$line: \"$character\" (U+$(printf '%04X' "'$character")) has no place in Windows-1250"
fi
if [ "${statuses[0]}" -ne 0 ] || [ "${statuses[2]}" -ne 0 ]; then
    die "$temporary: cannot be written"
fi
chmod "$(printf '%o' $((0666 & ~$(umask))))" "$temporary"
mv -f -- "$temporary" "$bank" || die "$bank: cannot be replaced"
trap - EXIT
