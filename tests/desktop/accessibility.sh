#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a screen reader meets it: on an Xvfb and a D-Bus session of its own, with Qt's
# accessibility bridge on, accessibility.py reads its controls over AT-SPI and plays a
# question with the keyboard.
# Usage: accessibility.sh GAME ROOT
set -euo pipefail
. "$(dirname "$0")/xvfb.sh"
game=$1 root=$2

unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_xvfb "$work" || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
# Debian's own Python, where python3-pyatspi lives.
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/accessibility.py" "$game" "$root/data" "$work"
