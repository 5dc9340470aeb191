#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on a Wayland desktop, under a headless weston of its own. With WAYLAND_DISPLAY
# alone it runs natively, shows its title picture and stays up; with DISPLAY as well (an
# Xvfb of its own) it runs on the X server, where its window stands at (330, 132).
# Usage: wayland.sh GAME FINDPICTURE ROOT SHOTDIR    (the title shot goes into SHOTDIR)
set -euo pipefail
. "$(dirname "$0")/xvfb.sh"
game=$1 findpicture=$2 root=$3 shots=$4
fail() { echo "FAIL: $*"; for log in "$work"/*.log; do echo "--- $log"; cat "$log"; done; exit 1; }

unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# --debug lets weston-screenshooter take shots; pixman draws into memory.
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --idle-time=0 \
  --socket=tivelmar --debug >"$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/tivelmar" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/tivelmar" ] || fail "weston did not start"
export WAYLAND_DISPLAY=tivelmar

(cd "$root/data" && exec "$game") >"$work/game-wayland.log" 2>&1 &
running=$!
pids+=("$running")
mkdir "$work/shots"
found=""
for _ in $(seq 60); do
  sleep 0.5
  kill -0 "$running" 2>/dev/null || fail "the game ended on Wayland"
  rm -f "$work"/shots/*.png
  (cd "$work/shots" && weston-screenshooter) >/dev/null 2>&1 || continue
  for shot in "$work"/shots/*.png; do
    if "$findpicture" "$shot" "$root/assets/main_title.png" >"$work/find.log"; then found=$shot; fi
  done
  [ -n "$found" ] && break
done
[ -n "$found" ] || fail "the title picture never showed on Wayland"
cat "$work/find.log"
mkdir -p "$shots"
cp "$found" "$shots/wayland-title.png"
echo "shot: $shots/wayland-title.png"
sleep 3
kill -0 "$running" 2>/dev/null || fail "the game ended after showing its window on Wayland"
kill "$running"

start_xvfb "$work" || fail "Xvfb did not start"
(cd "$root/data" && exec "$game") >"$work/game-x11.log" 2>&1 &
running=$!
pids+=("$running")
for _ in $(seq 60); do
  sleep 0.5
  kill -0 "$running" 2>/dev/null || fail "the game ended with DISPLAY set"
  if xwininfo -root -children | grep -q ' 480x330+330+132 '; then
    echo "with DISPLAY as well: on the X server at 330,132"
    exit 0
  fi
done
fail "with DISPLAY as well the window never appeared on the X server at 330,132"
