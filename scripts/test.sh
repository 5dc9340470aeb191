#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then builds and runs every test, stage by stage, each a CMake preset
# of its own (CMakePresets.json):
#   default   the gcc build's whole suite: engine, windows, art, banks, scripts, package, desktops
#   sanitize  the same suites in the clang build with ASan and UBSan, stopping at the first fault
#   fuzz      the fuzz targets of that same build, a short run each
#   windows   the game, the tools and their suites cross-built for Windows with a Qt built from
#             Debian's sources (cached outside the clone), run under wine; the zip and installer
# Usage: scripts/test.sh [STAGE...]     (all four when none is named)
#
# Compilers run through ccache, its folder beside the Qt for Windows in the cache folder
# ($TIVELMAR_CACHE, else $XDG_CACHE_HOME/tivelmar or ~/.cache/tivelmar), so a later run on the
# same machine, from any clone, compiles only what changed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
stages=("$@")
[ ${#stages[@]} -gt 0 ] || stages=(default sanitize fuzz windows)
for stage in "${stages[@]}"; do
  case $stage in default | sanitize | fuzz | windows) ;; *) echo "unknown stage: $stage" >&2; exit 2 ;; esac
done
"$root/scripts/deps.sh" play test windows
cd "$root"

cache=${TIVELMAR_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tivelmar}
export CCACHE_DIR=$cache/ccache CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1
export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache

# run_preset CONFIGURE [BUILD_AND_TEST]: configure, build and test one preset.
run_preset() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "${2:-$1}" -j"$(nproc)"
  ctest --preset "${2:-$1}" -j"$(nproc)"
}

# Qt for Windows takes the longest to build the first time: it builds at low priority beside the
# other stages, in the time their tests leave the processors idle, and the windows stage waits.
qt_builder=""
qt_folder=$(mktemp)
trap 'rm -f "$qt_folder"; [ -z "$qt_builder" ] || kill -- -"$qt_builder" 2>/dev/null || true' EXIT
# A process group of its own (set -m), so that it can be stopped whole; not a session of its
# own (setsid), which the kernel would schedule as a group beside this one, whatever its nice.
for stage in "${stages[@]}"; do
  if [ "$stage" = windows ]; then
    set -m
    nice -n 19 "$root/scripts/qt-windows.sh" >"$qt_folder" &
    qt_builder=$!
    set +m
  fi
done

stage_default() { run_preset default; }

stage_sanitize() {
  # gtest's test listing runs during the build, so the options hold from there on. The package
  # was checked in the default stage; the long run is left out, as ASan holds freed memory back
  # on purpose, so resident memory says nothing there.
  export UBSAN_OPTIONS=print_stacktrace=1
  run_preset sanitize
}

stage_fuzz() { run_preset sanitize fuzz; }

stage_windows() {
  local status=0
  wait "$qt_builder" || status=$?
  qt_builder=""
  [ "$status" -eq 0 ] || { echo "Qt for Windows could not be built" >&2; return 1; }
  TIVELMAR_QT_WINDOWS=$(cat "$qt_folder")
  export TIVELMAR_QT_WINDOWS
  (
    export WINEPREFIX="$root/build-windows/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    unset DISPLAY WAYLAND_DISPLAY
    # Wine spells a Windows file name in the locale's character set; in the C locale, a new
    # machine's without LANG, a name with ș or ț cannot be made at all.
    export LC_ALL=C.UTF-8
    mkdir -p "$root/build-windows"
    if [ ! -f "$WINEPREFIX/.ready" ]; then
      rm -rf "$WINEPREFIX"
      wineboot --init
      wineserver -w
      # Arial as on Windows: its metric twin, for the suites' windows and their fonts.
      wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f
      wineserver -w
      touch "$WINEPREFIX/.ready"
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
