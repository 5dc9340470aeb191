#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game with data/ as its working directory.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
cd "$root/data"
exec "$root/build/tivelmar"
