#!/usr/bin/env bats
# The fakes' bodies are single-quoted on purpose; clone and stderr are set by setup and run.
# shellcheck disable=SC2016,SC2154
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/deps.sh installs exactly what the named lists hold and the machine lacks.

bats_require_minimum_version 1.5.0
load fakes

setup() {
  setup_clone
  fake apt-get
  fake sudo '"$@"'
}

# The packages of the named lists, comments and blank lines left out, in the lists' order.
listed() {
  local list
  for list; do grep -v -E '^\s*(#|$)' "$clone/scripts/packages-$list.txt"; done | tr '\n' ' ' | sed 's/ $//'
}

@test "a machine with nothing installed gets every package of the named lists" {
  fake -q dpkg-query 'echo "dpkg-query: no packages found matching cmake" >&2; exit 1'
  for lists in "play" "play test windows" "play windows"; do
    : >"$CALLS"
    # shellcheck disable=SC2086
    run "$clone/scripts/deps.sh" $lists
    [ "$status" -eq 0 ]
    # shellcheck disable=SC2086
    [ "$(calls_of apt-get | grep ' install ')" = "apt-get install -y -qq --no-install-recommends $(listed $lists)" ]
    [ "$(calls_of apt-get | head -n 1)" = "apt-get update -qq" ]
  done
}

@test "only the missing packages are installed, and nothing when all are there" {
  fake_installed
  NOT_INSTALLED="cmake weston" run "$clone/scripts/deps.sh" play test
  [ "$status" -eq 0 ]
  [ "$(calls_of apt-get | grep ' install ')" = "apt-get install -y -qq --no-install-recommends cmake weston" ]

  : >"$CALLS"
  run "$clone/scripts/deps.sh" play test windows
  [ "$status" -eq 0 ]
  [ -z "$(calls_of apt-get)" ]
}

@test "not as root, it installs through sudo" {
  fake -q dpkg-query 'exit 1'
  fake -q id 'echo 1000'
  run "$clone/scripts/deps.sh" windows
  [ "$status" -eq 0 ]
  [ "$(calls_of sudo | grep ' install ')" = "sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $(listed windows)" ]
}

@test "a failed install fails the script" {
  fake -q dpkg-query 'exit 1'
  fake apt-get '[ "$1" != install ] || exit 100'
  run "$clone/scripts/deps.sh" play
  [ "$status" -ne 0 ]
}
