#!/usr/bin/env bats
# The fakes' bodies are single-quoted on purpose; clone and stderr are set by setup and run.
# shellcheck disable=SC2016,SC2154
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/package-windows.sh ends on two lines, the zip and the installer, which exist and whose
# sums stand in SHA256SUMS beside them.

bats_require_minimum_version 1.5.0
load fakes

setup() {
  setup_clone
  fake_installed
  package=$clone/build-windows-package/package
  # An earlier version's files, which the new build replaces.
  mkdir -p "$package"
  touch "$package/tivelmar-0.9.0-windows.zip" "$package/tivelmar-0.9.0-setup.exe"
  fake cmake '
    [ "$1 $2 $3" = "--build --preset windows-package" ] || exit 0
    [ "$TIVELMAR_QT_WINDOWS" = "'"$BATS_TEST_TMPDIR"'/qt" ] || { echo "no Qt: $TIVELMAR_QT_WINDOWS"; exit 1; }
    mkdir -p "'"$package"'"
    echo zip >"'"$package"'/tivelmar-1.0.0-windows.zip"
    [ -n "${NO_INSTALLER:-}" ] || echo exe >"'"$package"'/tivelmar-1.0.0-setup.exe"'
  cat >"$clone/scripts/qt-windows.sh" <<STUB
#!$(command -v bash)
echo "qt-windows on standard error" >&2
echo "$BATS_TEST_TMPDIR/qt"
STUB
}

@test "the last two lines name the zip and the installer, summed beside them" {
  run --separate-stderr "$clone/scripts/package-windows.sh"
  [ "$status" -eq 0 ]
  [ "${lines[-2]}" = "$package/tivelmar-1.0.0-windows.zip" ]
  [ "${lines[-1]}" = "$package/tivelmar-1.0.0-setup.exe" ]
  [ -f "${lines[-2]}" ] && [ -f "${lines[-1]}" ]
  cd "$package"
  [ "$(cut -d' ' -f3 SHA256SUMS)" = "$(printf 'tivelmar-1.0.0-windows.zip\ntivelmar-1.0.0-setup.exe')" ]
  sha256sum -c SHA256SUMS
}

@test "a build without an installer fails" {
  NO_INSTALLER=1 run --separate-stderr "$clone/scripts/package-windows.sh"
  [ "$status" -ne 0 ]
  [[ "$stderr" == *"no single zip and installer"* ]]
}
