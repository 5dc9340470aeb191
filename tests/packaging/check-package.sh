#!/usr/bin/env bash
# Packs the game as a Debian package and checks that it carries everything a desktop
# start needs: the launcher, the program, the banks and pictures in one folder, the
# menu entry and its icons.
set -euo pipefail
build=$1
desktop=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
desktop-file-validate "$desktop"
cpack --config "$build/CPackConfig.cmake" -B "$out" > "$out/cpack.log"
deb=$(ls "$out"/*.deb)
listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in usr/bin/tivelmar usr/libexec/tivelmar/tivelmar usr/bin/tivelmar-bank \
            usr/share/tivelmar/u.zol usr/share/tivelmar/m.zol usr/share/tivelmar/g.zol \
            usr/share/tivelmar/back_prima.bmp usr/share/tivelmar/back2.bmp \
            usr/share/tivelmar/b1.bmp usr/share/tivelmar/b2.bmp usr/share/tivelmar/b3.bmp \
            usr/share/applications/tivelmar.desktop \
            usr/share/icons/hicolor/scalable/apps/tivelmar.svg \
            usr/share/icons/hicolor/32x32/apps/tivelmar.png; do
  grep -qx "./$path" <<<"$listing" || { echo "missing from the package: $path"; exit 1; }
done
# The launcher must start the program from the data folder, wherever the package lands.
dpkg-deb -x "$deb" "$out/root"
grep -q 'cd "$prefix/share/tivelmar"' "$out/root/usr/bin/tivelmar"
echo "package ok: $(basename "$deb")"
