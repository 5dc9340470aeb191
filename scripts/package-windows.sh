#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game for Windows, with Qt cross-built once from Debian's sources and cached, and
# packs it for players: a zip of one folder and an installer. Its last two lines are their paths.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" play windows
TIVELMAR_QT_WINDOWS=$("$root/scripts/qt-windows.sh")
export TIVELMAR_QT_WINDOWS
cd "$root"
cmake --preset windows-package >/dev/null
cmake --build --preset windows-package
ls "$root"/build-windows-package/package/tivelmar-*-windows.zip
ls "$root"/build-windows-package/package/tivelmar-*-setup.exe
