#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then builds and runs every test, stage by stage, each a CMake preset
# of its own (CMakePresets.json):
#   default   the gcc build's whole suite: engine, windows, art, banks, package, desktops
#   sanitize  the same suites built with ASan and UBSan, stopping at the first fault
#   fuzz      the fuzz targets built with clang (ASan and UBSan), a short run each
#   windows   the game, the tools and their suites cross-built for Windows with a Qt built from
#             Debian's sources (cached outside the clone), run under wine; the zip and installer
# Usage: scripts/test.sh [STAGE...]     (all four when none is named)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
stages=("$@")
[ ${#stages[@]} -gt 0 ] || stages=(default sanitize fuzz windows)
for stage in "${stages[@]}"; do
  case $stage in default | sanitize | fuzz | windows) ;; *) echo "unknown stage: $stage" >&2; exit 2 ;; esac
done
"$root/scripts/deps.sh" play test windows
cd "$root"

run_preset() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j"$(nproc)"
  ctest --preset "$1" -j"$(nproc)"
}

stage_default() { run_preset default; }

stage_sanitize() {
  # gtest's test listing runs during the build, so the options hold from there on. The package
  # was checked in the default stage; the long run is left out, as ASan holds freed memory back
  # on purpose, so resident memory says nothing there.
  export UBSAN_OPTIONS=print_stacktrace=1
  run_preset sanitize
}

stage_fuzz() { run_preset fuzz; }

stage_windows() {
  TIVELMAR_QT_WINDOWS=$("$root/scripts/qt-windows.sh")
  export TIVELMAR_QT_WINDOWS
  (
    export WINEPREFIX="$root/build-windows/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    unset DISPLAY WAYLAND_DISPLAY
    mkdir -p "$root/build-windows"
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      wineboot --init
      wineserver -w
      # Arial as on Windows: its metric twin, for the suites' windows and their fonts.
      wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f
      wineserver -w
    fi
    # One wine server and one set of wine's own services for the whole run, instead of one per
    # test program; started here, the services hold no test's output open.
    wineserver -k 2>/dev/null || true
    wineserver -p
    trap 'wineserver -k || true' EXIT
    wine cmd /c exit </dev/null >/dev/null 2>&1
    # A Qt of another recipe stands in another folder, and so does its toolchain file, which
    # CMake keeps from the first configure of a build folder: configure afresh for it.
    grep -qsF "$TIVELMAR_QT_WINDOWS/" "$root"/build-windows/CMakeFiles/*/CMakeSystem.cmake ||
      rm -rf "$root/build-windows/CMakeCache.txt" "$root/build-windows/CMakeFiles"
    run_preset windows
  )
}

for stage in "${stages[@]}"; do
  echo "=== stage $stage"
  started=$SECONDS
  "stage_$stage"
  echo "=== stage $stage passed in $((SECONDS - started)) s"
done
