#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on an Xvfb of its own, on Qt's own platform: wine's windows then stand on that
# X server as real top-level windows. Wine's desktop process picks the display driver for all
# of a prefix's programs, so the command gets a copy of the prefix, with a desktop of its own.
# Usage: onxvfb.sh COMMAND [ARGUMENT...]
set -euo pipefail
. "$(dirname "$0")/../desktop/xvfb.sh"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
start_xvfb "$work" || { cat "$work/xvfb.log"; exit 1; }
prefix=${WINEPREFIX:-$HOME/.wine}
# The suites running beside this one make and remove folders in the prefix's temporary folder
# while it is copied: those are theirs, and left out.
if [ -d "$prefix" ]; then
  mkdir "$work/prefix"
  tar -C "$prefix" --exclude='./drive_c/users/*/Temp/*' --exclude='./drive_c/users/*/AppData/Local/Temp/*' -cf - . |
    tar -C "$work/prefix" -xf -
fi
export WINEPREFIX=$work/prefix
status=0
"$@" || status=$?
wineserver -k 2>/dev/null || true
exit $status
