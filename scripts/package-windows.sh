#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game for Windows, with Qt cross-built once from Debian's sources and cached, and
# packs it for players: a zip of one folder and an installer, with their SHA-256 sums beside
# them in SHA256SUMS. Its last two lines are the paths of the zip and the installer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" play windows
TIVELMAR_QT_WINDOWS=$("$root/scripts/qt-windows.sh")
export TIVELMAR_QT_WINDOWS
cd "$root"
package=$root/build-windows-package/package
# Only this build's files: a zip or installer of an earlier version would also match.
rm -rf "$package"
cmake --preset windows-package >/dev/null
cmake --build --preset windows-package
shopt -s nullglob
zips=("$package"/tivelmar-*-windows.zip)
installers=("$package"/tivelmar-*-setup.exe)
if [ ${#zips[@]} -ne 1 ] || [ ${#installers[@]} -ne 1 ]; then
  echo "the build left no single zip and installer in $package" >&2
  exit 1
fi
(cd "$package" && sha256sum "$(basename "${zips[0]}")" "$(basename "${installers[0]}")" >SHA256SUMS)
echo "${zips[0]}"
echo "${installers[0]}"
