#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and playing need, builds the game alone, and starts it with data/ as
# its working directory.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" play
cd "$root"
cmake --preset game >/dev/null
cmake --build --preset game
cd "$root/data"
exec "$root/build-game/tivelmar"
