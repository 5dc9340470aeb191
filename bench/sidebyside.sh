#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game side by side with a bare Qt window that shows the same title picture, a
# word-wrapped question label and a score label (bench/barewindow.cpp):
#   start-up to first paint, on X11 under Xvfb, median of RUNS starts of each;
#   CPU per answer step against CPU per click, offscreen, median of 9 rounds of 400.
# Usage: bench/sidebyside.sh [RUNS]      (builds into build-release/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-release

"$root/scripts/deps.sh"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j"$(nproc)" --target tivelmar bare_window first_paint answer_step_cpu

# The game reads its banks and pictures from its working directory.
cd "$root/data"
xvfb-run -a -s "-screen 0 1024x768x24" "$build/bench/first_paint" "${1:-30}" "$build/tivelmar" "$build/bench/bare_window"
QT_QPA_PLATFORM=offscreen "$build/bench/answer_step_cpu" 400 9 2>/dev/null
