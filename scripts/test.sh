#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test: the gcc build's
# whole suite, then the fuzz targets built with clang (ASan + UBSan) for a short run each.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)"
cmake -S "$root" -B "$root/build-fuzz" -DTIVELMAR_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_C_COMPILER=clang-14
cmake --build "$root/build-fuzz" -j"$(nproc)" --target fuzz_readblock fuzz_bitmap
ctest --test-dir "$root/build-fuzz" --output-on-failure -L fuzz
