# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the desktop tests. It makes the test's work folder, and on exit ends every
# server whose pid is in the array pids and removes the folder. start_xvfb WORK starts an
# Xvfb of its own on a free display, exports DISPLAY once a client can connect, and adds
# its pid to pids.
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
start_xvfb() {
  local work=$1 attempt
  for attempt in 1 2 3; do
    rm -f "$work/display"
    # Xvfb names its display on fd 3 once it listens.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >>"$work/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    if [ -s "$work/display" ]; then
      DISPLAY=:$(cat "$work/display")
      export DISPLAY
      for _ in $(seq 50); do
        # Answered by this Xvfb, not by one that lost a race for the same display and left.
        xwininfo -root >/dev/null 2>&1 && kill -0 "${pids[-1]}" 2>/dev/null && return 0
        sleep 0.1
      done
    fi
    echo "Xvfb attempt $attempt did not answer" >>"$work/xvfb.log"
    kill "${pids[-1]}" 2>/dev/null || true
  done
  return 1
}
