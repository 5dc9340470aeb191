#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game under a virtual X server (no window manager), plays a short round with
# xdotool and saves screenshots into shots/: idle, question, wrong-answer, help, about.
# With QT_SCALE_FACTOR set (1.25, 1.5, 2...) the screen grows with it and the shots go into
# shots/scale-FACTOR/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [ "${1:-}" != "--inside" ]; then
  # Standard output names the shots; what installing and building print goes to standard error.
  (
    "$root/scripts/deps.sh" play test
    cd "$root" && cmake --preset game >/dev/null && cmake --build --preset game
  ) >&2
  screen=$(awk -v s="${QT_SCALE_FACTOR:-1}" 'BEGIN { printf "%dx%d", 1024 * s + 0.5, 768 * s + 0.5 }')
  exec xvfb-run -a -s "-screen 0 ${screen}x24" "$0" --inside
fi

scale=${QT_SCALE_FACTOR:-1}
shots=$root/shots
[ "$scale" = 1 ] || shots=$root/shots/scale-$scale
mkdir -p "$shots"
# Qt's logical pixels to the screen's, rounded as Qt rounds them.
device() { awk -v s="$scale" -v v="$1" 'BEGIN { printf "%d", v * s + 0.5 }'; }

# The main window opens at (330, 132); every point below is in its client coordinates.
left=330
top=132
point() { xdotool mousemove "$(device $((left + $1)))" "$(device $((top + $2)))"; }
click() { point "$1" "$2"; xdotool click "${3:-1}"; sleep 0.4; }
shot() { sleep 0.5; import -window root "$shots/$1.png"; echo "$shots/$1.png"; }
# Whether a window of the given size is on screen: the small windows have sizes of their own.
showing() {
  local id size
  size="$(device "${1%x*}")x$(device "${1#*x}")"
  for id in $(xdotool search --onlyvisible --class tivelmar 2>/dev/null); do
    xdotool getwindowgeometry "$id" | grep -q "Geometry: $size" && return 0
  done
  return 1
}

cd "$root/data"
"$root/build-game/tivelmar" &
game=$!
trap 'kill $game 2>/dev/null || true' EXIT
for _ in $(seq 50); do showing 480x330 && break; sleep 0.2; done
shot idle

click 200 120 3
xdotool key Down Return
shot question

# Which choice is wrong is up to the draw: try the third, then the others, until the
# incorrect-answer window shows.
for choice in 3 2 1 3 2 1 3 2 1; do
  click 40 $((182 + 25 * (choice - 1) + 12))
  click 360 296
  if showing 414x120; then
    shot wrong-answer
    click $((40 + 216)) $((250 + 100))
    break
  fi
done

click 448 14
shot help
click $((7 + 154)) $((30 + 328))

# In a test "Incepere test" and "Dificultate" are disabled; up twice from the bottom is "Despre".
click 200 120 3
xdotool key Up Up Return
shot about
click $((7 + 154)) $((30 + 328))
