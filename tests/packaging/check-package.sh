#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs the game as a Debian package and checks it the way Debian's tools do: the files a
# desktop start needs, the launcher, a clean lintian, valid AppStream metadata and manual
# pages, and no program that looks for libraries beside itself or in its working directory.
set -euo pipefail
build=$1
source=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
desktop-file-validate "$source/packaging/tivelmar.desktop"
cpack --config "$build/CPackConfig.cmake" -B "$out" > "$out/cpack.log"
deb=$(ls "$out"/*.deb)
listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
data=usr/share/games/tivelmar
for path in usr/games/tivelmar usr/lib/games/tivelmar/tivelmar usr/games/tivelmar-bank \
            $data/u.zol $data/m.zol $data/g.zol $data/back_prima.bmp $data/back2.bmp \
            $data/b1.bmp $data/b2.bmp $data/b3.bmp \
            usr/share/applications/tivelmar.desktop \
            usr/share/metainfo/io.github.tivelmar.tivelmar.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/tivelmar.svg \
            usr/share/icons/hicolor/32x32/apps/tivelmar.png \
            usr/share/man/man6/tivelmar.6.gz usr/share/man/man1/tivelmar-bank.1.gz \
            usr/share/doc/tivelmar/copyright usr/share/doc/tivelmar/changelog.gz; do
  grep -qx "./$path" <<<"$listing" || { echo "missing from the package: $path"; exit 1; }
done

dpkg-deb -x "$deb" "$out/root"
root=$out/root
# The launcher starts the program in the data folder, with the player's arguments, wherever the
# package lands: here the program is a stand-in that says where it runs.
# shellcheck disable=SC2016 # the stand-in's own variables
printf '#!/bin/sh\necho "$PWD|$*"\n' >"$root/usr/lib/games/tivelmar/tivelmar"
started=$(cd / && "$root/usr/games/tivelmar" -x 'two words')
[ "$started" = "$root/usr/share/games/tivelmar|-x two words" ] ||
  { echo "the launcher started the game as: $started"; exit 1; }

# The menu entry starts the launcher in no terminal, with an icon the package brings.
entry=$root/usr/share/applications/tivelmar.desktop
field() { sed -n "s/^$1=//p" "$entry"; }
while read -r key wanted; do
  [ "$(field "$key")" = "$wanted" ] || { echo "tivelmar.desktop: $key=$(field "$key"), not $wanted"; exit 1; }
done <<'TABLE'
Type Application
Exec tivelmar
Terminal false
Icon tivelmar
Categories Game;KidsGame;
TABLE
grep -qE "^\./usr/share/icons/hicolor/[^/]+/apps/$(field Icon)\.(png|svg)$" <<<"$listing" ||
  { echo "no icon named $(field Icon) in the package"; exit 1; }

# The game draws its texts in Liberation Sans (for Arial and MS Sans Serif) and Lato (for Arial
# Black), and cannot do without them.
depends=$(dpkg-deb -f "$deb" Depends)
for font in fonts-liberation fonts-lato; do
  grep -qE "(^|, )$font(,|$| )" <<<"$depends" || { echo "Depends lacks $font: $depends"; exit 1; }
done

# Overrides are allowed only with a reason on the line above them.
awk '/^[^#]/ && prev !~ /^# ./ { print "override without a reason: " $0; bad = 1 } { prev = $0 } END { exit bad }' \
  "$root/usr/share/lintian/overrides/tivelmar"
status=0
lintian --fail-on error,warning "$deb" > "$out/lintian.log" 2>&1 || status=$?
reported=$(grep -v 'running with root privileges' "$out/lintian.log" || true)
if [ "$status" -ne 0 ] || [ -n "$reported" ]; then
  echo "lintian (exit $status):"
  echo "$reported"
  exit 1
fi

appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.tivelmar.tivelmar.metainfo.xml"

for page in "$root/usr/share/man/man6/tivelmar.6.gz" "$root/usr/share/man/man1/tivelmar-bank.1.gz"; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "$page: $warnings"; exit 1; }
done
# The bank tool's page covers both commands, the exit codes and the bank layout.
bank_page=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l -Tascii "$root/usr/share/man/man1/tivelmar-bank.1.gz" 2>/dev/null | col -b)
for words in 'show FILE K' 'check FILE' 'EXIT STATUS' 'BANK LAYOUT'; do
  grep -q "$words" <<<"$bank_page" || { echo "tivelmar-bank.1 lacks: $words"; exit 1; }
done

# An empty, relative or $ORIGIN entry in a search path would load libraries from the
# working directory or from beside the program.
runpaths() {
  find "$@" -type f -perm -u+x -exec sh -c \
    'for f; do readelf -d "$f" 2>/dev/null | grep -E "\((RPATH|RUNPATH)\)" | sed "s|^|$f: |"; done' sh {} +
}
found=$(runpaths "$root" "$build")
[ -z "$found" ] || { echo "programs with a library search path:"; echo "$found"; exit 1; }
echo "package ok: $(basename "$deb")"
