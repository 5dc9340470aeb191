#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# console_show_test.sh EMULATOR TOOL: runs the Windows tivelmar-bank.exe under wine with
# a terminal for its console and checks that Romanian text shows right there. Bytes of
# UTF-8 written to a Windows console as they stand come out as "ÃnÄlÈimea".
set -eu
emulator=$1
tool=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf 'h\r\n\316n ce zi?\r\n\r\n\r\n1\r\n\316n\343l\376imea \272i ad\342ncimea\r\n0\r\nB\r\n0\r\nC\r\nIov 38:16\r\n' > bank.zol
# script gives the program a terminal; wine's console then draws its screen on it.
LANG=C.UTF-8 script -qec "$emulator $tool show bank.zol 0" /dev/null < /dev/null > screen.txt
sed -e 's/\x1b\[[?0-9;]*[A-Za-z]//g' -e 's/\r//g' -e 's/ *$//' screen.txt > shown.txt
cat > expected.txt <<'TEXT'
part1: În ce zi?
part2:
part3:
A 1: Înălțimea și adâncimea
B 0: B
C 0: C
reference: Iov 38:16
TEXT
diff expected.txt shown.txt
