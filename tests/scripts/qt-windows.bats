#!/usr/bin/env bats
# The fakes' bodies are single-quoted on purpose; clone and stderr are set by setup and run.
# shellcheck disable=SC2016,SC2154
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/qt-windows.sh prints one line, the Qt folder, whatever its tools print; it builds once
# per recipe, says how far it is, and a failed build leaves no folder that looks finished.

bats_require_minimum_version 1.5.0
load fakes

setup() {
  setup_clone
  fake -q dpkg-query 'echo -n 6.4.2+dfsg-10'
  # apt-get source leaves the upstream tarball in the working directory, as the real one does.
  fake apt-get '
    if [ "$1" = -o ] && [[ " $* " == *" source "* ]]; then
      mkdir -p qtbase-everywhere-src-6.4.2
      tar -cJf qt6-base_6.4.2+dfsg.orig.tar.xz qtbase-everywhere-src-6.4.2
      rm -r qtbase-everywhere-src-6.4.2
    fi'
  # cmake: configure notes the install folder, the build counts Ninja-like steps, the install
  # fills the folder. FAIL names the step that fails.
  fake cmake '
    case $1 in
      -S) for arg; do case $arg in -DCMAKE_INSTALL_PREFIX=*) prefix=${arg#*=} ;; esac; done
          mkdir -p "$4" && echo "$prefix" >"$4/prefix"
          [ "${FAIL:-}" != configure ] || { echo "CMake Error: configure went wrong"; exit 1; } ;;
      --build) for step in 1 2 3; do echo "[$step/3] Building CXX object corelib/$step.obj"; sleep "${STEP_SECONDS:-0}"; done
          [ "${FAIL:-}" != build ] || { echo "FAILED: gui/qimage.obj"; exit 1; } ;;
      --install) mkdir -p "$(cat "$2/prefix")/lib/cmake/Qt6" ;;
    esac'
}

folder() { echo "$TIVELMAR_CACHE/qt-6.4.2+dfsg-10-mingw-static-$1"; }
digest() { cat "$clone/cmake/qt-windows-options.cmake" "$clone/cmake/mingw-w64-x86_64.cmake" | sha256sum | cut -c1-12; }

@test "the building path and the cached path print the folder alone" {
  run --separate-stderr "$clone/scripts/qt-windows.sh"
  [ "$status" -eq 0 ]
  [ "$output" = "$(folder "$(digest)")" ]
  [ -f "$output/.complete" ]
  [ -d "$output/lib/cmake/Qt6" ]
  [[ "$stderr" == *"building Qt 6.4.2+dfsg-10 for Windows"*"minutes on"*"logs in"* ]]
  [[ "$stderr" == *"Qt for Windows built in"* ]]
  [ "$(calls_of cmake | grep -c -- --build)" -eq 1 ]

  run --separate-stderr "$clone/scripts/qt-windows.sh"
  [ "$status" -eq 0 ]
  [ "$output" = "$(folder "$(digest)")" ]
  [ -z "$stderr" ]
  [ "$(calls_of cmake | grep -c -- --build)" -eq 1 ]
}

@test "a changed recipe builds a Qt of its own" {
  run --separate-stderr "$clone/scripts/qt-windows.sh"
  first=$output
  echo 'set(FEATURE_widgettextcontrol OFF CACHE BOOL "")' >>"$clone/cmake/qt-windows-options.cmake"
  run --separate-stderr "$clone/scripts/qt-windows.sh"
  [ "$status" -eq 0 ]
  [ "$output" = "$(folder "$(digest)")" ]
  [ "$output" != "$first" ]
  [ -f "$output/.complete" ]
  [ "$(calls_of cmake | grep -c -- --build)" -eq 2 ]
  # The configure step is handed the recipe.
  calls_of cmake | grep -q -- "-C $clone/cmake/qt-windows-options.cmake"
}

@test "a long build reports Ninja's step now and then" {
  STEP_SECONDS=1 TIVELMAR_PROGRESS_SECONDS=1 run --separate-stderr "$clone/scripts/qt-windows.sh"
  [ "$status" -eq 0 ]
  [[ "$stderr" =~ "qt-windows: compiling ["[123]"/3], "[0-9]+" min" ]]
}

@test "a failing step stops with its log's tail and leaves no finished folder" {
  for step in configure build; do
    FAIL=$step run --separate-stderr "$clone/scripts/qt-windows.sh"
    [ "$status" -ne 0 ]
    [ -z "$output" ]
    case $step in
      configure) [[ "$stderr" == *"CMake Error: configure went wrong"* ]] ;;
      build) [[ "$stderr" == *"FAILED: gui/qimage.obj"* ]] ;;
    esac
    [[ "$stderr" == *"failed after"*"the whole log is $TIVELMAR_CACHE/qt-work-"* ]]
    [ ! -e "$(folder "$(digest)")/.complete" ]
  done
  # The next run, with the fault gone, builds afresh.
  run --separate-stderr "$clone/scripts/qt-windows.sh"
  [ "$status" -eq 0 ]
  [ -f "$output/.complete" ]
}
