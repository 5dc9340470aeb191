#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything, and runs every test: the gcc build's
# whole suite, the same suites built with ASan + UBSan, the fuzz targets built with clang
# (ASan + UBSan) for a short run each, then the engine's suites cross-built for Windows under wine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh"
ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)"
# The same suites built with ASan and UBSan, stopping at the first fault; gtest's test listing
# runs during the build, so the options hold from there on. The package was checked above.
export UBSAN_OPTIONS=print_stacktrace=1
cmake -S "$root" -B "$root/build-sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIVELMAR_SANITIZE=ON
cmake --build "$root/build-sanitize" -j"$(nproc)"
# The long run is left out: ASan holds freed memory back on purpose, so resident memory
# says nothing there, and the window suites take the same paths under LSan.
echo "Sanitizer run: leaving out the package check and the tests labelled long:"
ctest --test-dir "$root/build-sanitize" -N -L long | grep 'Test *#' || true
ctest --test-dir "$root/build-sanitize" --output-on-failure -j"$(nproc)" -E '^debian_package$' -LE long
cmake -S "$root" -B "$root/build-fuzz" -DTIVELMAR_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_C_COMPILER=clang-14
cmake --build "$root/build-fuzz" -j"$(nproc)" --target fuzz_readblock fuzz_bitmap
ctest --test-dir "$root/build-fuzz" --output-on-failure -L fuzz

# The engine, tivelmar-bank and their suites cross-built for Windows with MinGW-w64 and run
# under wine, without a display.
(
  win="$root/build-windows"
  export WINEPREFIX="$win/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  unset DISPLAY WAYLAND_DISPLAY
  cmake -S "$root" -B "$win" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DTIVELMAR_ENGINE_ONLY=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
  [ -f "$WINEPREFIX/system.reg" ] || { wineboot --init; wineserver -w; }
  # One wine server and one set of wine's own services for the whole run, instead of one
  # per test program; started here, the services hold no test's output open.
  wineserver -k 2>/dev/null || true
  wineserver -p
  trap 'wineserver -k || true' EXIT
  wine cmd /c exit </dev/null >/dev/null 2>&1
  cmake --build "$win" -j"$(nproc)"
  ctest --test-dir "$win" --output-on-failure -j"$(nproc)"
)
