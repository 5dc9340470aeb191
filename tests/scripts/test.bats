#!/usr/bin/env bats
# The fakes' bodies are single-quoted on purpose; clone and stderr are set by setup and run.
# shellcheck disable=SC2016,SC2154
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/test.sh runs the stages it is given, in order, each through its presets, and fails
# when one does.

bats_require_minimum_version 1.5.0
load fakes

setup() {
  setup_clone
  fake_installed
  # FAIL_PRESET names the preset whose tests fail.
  fake cmake '[ "$1 $2" != "--preset windows" ] || echo "env Qt=$TIVELMAR_QT_WINDOWS launcher=$CMAKE_CXX_COMPILER_LAUNCHER ccache=$CCACHE_DIR" >>"$CALLS"'
  fake ctest '[ "$2" != "${FAIL_PRESET:-}" ]'
  fake wine
  fake wineboot 'mkdir -p "$WINEPREFIX"'
  fake wineserver
  # Qt for Windows stands ready: its own script is tested on its own.
  cat >"$clone/scripts/qt-windows.sh" <<STUB
#!$(command -v bash)
echo "qt-windows on standard error" >&2
echo "qt-windows \$*" >>"\$CALLS"
echo "$BATS_TEST_TMPDIR/qt"
STUB
}

# The build and test calls, one a line.
steps() {
  grep -E '^(cmake|ctest)' "$CALLS" | sed -E 's/ -j[0-9]+$//'
}

@test "all four stages run in order when none is named" {
  run "$clone/scripts/test.sh"
  [ "$status" -eq 0 ]
  [ "$(steps)" = "$(cat <<END
cmake --preset default
cmake --build --preset default
ctest --preset default
cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize
cmake --preset sanitize
cmake --build --preset fuzz
ctest --preset fuzz
cmake --preset windows
cmake --build --preset windows
ctest --preset windows
END
)" ]
  [[ "$output" == *"=== stage fuzz passed in"* ]]
  [ "$(calls_of qt-windows | wc -l)" -eq 1 ]
  # The Windows build gets the folder that the Qt script printed, and compiles through ccache.
  [ "$(calls_of env)" = "env Qt=$BATS_TEST_TMPDIR/qt launcher=ccache ccache=$TIVELMAR_CACHE/ccache" ]
  # The wine prefix is made once.
  grep -qx "wineboot --init" "$CALLS"
  run "$clone/scripts/test.sh" windows
  [ "$status" -eq 0 ]
  [ "$(grep -c "^wineboot" "$CALLS")" -eq 1 ]
}

@test "named stages run alone and in the order given" {
  run "$clone/scripts/test.sh" fuzz default
  [ "$status" -eq 0 ]
  [ "$(steps | grep '^ctest')" = "$(printf 'ctest --preset fuzz\nctest --preset default')" ]
  [ -z "$(calls_of qt-windows)" ]
}

@test "an unknown stage is refused before anything runs" {
  run --separate-stderr "$clone/scripts/test.sh" default fuz
  [ "$status" -eq 2 ]
  [ "$stderr" = "unknown stage: fuz" ]
  [ -z "$(steps)" ]
}

@test "a stage whose tests fail fails the run and stops it" {
  for preset in default sanitize fuzz windows; do
    : >"$CALLS"
    FAIL_PRESET=$preset run "$clone/scripts/test.sh"
    [ "$status" -ne 0 ]
    [[ "$output" != *"=== stage $preset passed"* ]]
    [ "$(steps | tail -n 1)" = "ctest --preset $preset" ]
  done
}

@test "a Qt for Windows that cannot be built fails the windows stage" {
  printf '#!%s\necho "qt build broke" >&2\nexit 1\n' "$(command -v bash)" >"$clone/scripts/qt-windows.sh"
  run "$clone/scripts/test.sh" default windows
  [ "$status" -ne 0 ]
  [[ "$output" == *"=== stage default passed"* ]]
  [[ "$output" == *"Qt for Windows could not be built"* ]]
  [ "$(steps | grep -c -- '--preset windows')" -eq 0 ]
}
