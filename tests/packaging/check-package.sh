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
# The launcher must start the program from the data folder, wherever the package lands.
grep -q 'cd "$prefix/share/games/tivelmar"' "$root/usr/games/tivelmar"

# Overrides are allowed only with a reason on the line above them.
awk '/^[^#]/ && prev !~ /^# ./ { print "override without a reason: " $0; bad = 1 } { prev = $0 } END { exit bad }' \
  "$root/usr/share/lintian/overrides/tivelmar"
status=0
lintian --fail-on error,warning "$deb" > "$out/lintian.log" 2>&1 || status=$?
reported=$(grep -v 'running with root privileges' "$out/lintian.log" || true)
[ "$status" -eq 0 ] && [ -z "$reported" ] || { echo "lintian (exit $status):"; echo "$reported"; exit 1; }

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
