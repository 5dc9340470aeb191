#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game side by side with the plain peer (bench/plainpeer.cpp), every program on X11
# under Xvfb and run from data/:
#   start-up to first paint, and resident memory at that moment, median of RUNS starts each;
#   CPU per answer step and per whole turn beside the peer's and a bare click (bench/barewindow.cpp),
#   median of 9 rounds of 400;
#   peak and current resident memory after 400 answer steps, game and peer alone, RUNS/10 each in turn.
# Usage: bench/sidebyside.sh [RUNS]      (builds into build-release/ with JOBS jobs, all cores by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-release
runs=${1:-30}

"$root/scripts/deps.sh" play test

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j"${JOBS:-$(nproc)}" --target tivelmar plain_peer bare_window first_paint answer_step_cpu

onX11() { QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" "$@" 2>/dev/null; }

# The game reads its banks and pictures from its working directory.
cd "$root/data"
onX11 "$build/bench/first_paint" "$runs" "$build/tivelmar" "$build/bench/plain_peer"
onX11 "$build/bench/answer_step_cpu" 400 9
for ((i = 0; i < (runs + 9) / 10; ++i)); do
  for side in game peer; do
    onX11 "$build/bench/answer_step_cpu" --memory "$side" 400
  done
done
