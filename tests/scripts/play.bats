#!/usr/bin/env bats
# The fakes' bodies are single-quoted on purpose; clone and stderr are set by setup and run.
# shellcheck disable=SC2016,SC2154
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/play.sh installs what playing needs, builds the game and starts it in data/.

bats_require_minimum_version 1.5.0
load fakes

setup() {
  setup_clone
  fake_installed
  # The build leaves a stand-in game that tells where it was started and with what.
  fake cmake '
    if [ "$1" = --build ]; then
      mkdir -p "'"$BATS_TEST_TMPDIR"'/clone/build-game"
      printf "#!/bin/sh\necho \"game in \$PWD: \$*\"\n" >"'"$BATS_TEST_TMPDIR"'/clone/build-game/tivelmar"
      chmod +x "'"$BATS_TEST_TMPDIR"'/clone/build-game/tivelmar"
    fi'
}

@test "the game starts in data/ after the game preset is built" {
  fake apt-get
  cd "$BATS_TEST_TMPDIR"
  NOT_INSTALLED=qt6-base-dev run "$clone/scripts/play.sh"
  [ "$status" -eq 0 ]
  [ "${lines[-1]}" = "game in $clone/data: " ]
  [ "$(calls_of cmake)" = "$(printf 'cmake --preset game\ncmake --build --preset game')" ]
  # What playing needs is installed first.
  [ "$(calls_of apt-get | grep ' install ')" = "apt-get install -y -qq --no-install-recommends qt6-base-dev" ]
}

@test "a failed build starts nothing" {
  fake cmake '[ "$1" != --build ] || exit 1'
  run "$clone/scripts/play.sh"
  [ "$status" -ne 0 ]
  [[ "$output" != *"game in"* ]]
}
