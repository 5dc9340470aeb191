# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2016
# Shared set-up of the scripts' suites: a copy of the scripts in a scratch clone, a scratch HOME
# and cache, and fake tools first in a minimal PATH. Each fake appends its name and arguments
# to $CALLS, one call a line, and prints noise on standard output, as real tools do, so that a
# script that lets a tool's output into its result shows it.

setup_clone() {
  source_root=$(cd "$BATS_TEST_DIRNAME/../.." && pwd)
  clone=$BATS_TEST_TMPDIR/clone
  mkdir -p "$clone/data" "$clone/cmake"
  cp -r "$source_root/scripts" "$clone/"
  cp "$source_root"/cmake/*.cmake "$clone/cmake/"
  export HOME=$BATS_TEST_TMPDIR/home XDG_CACHE_HOME="" TIVELMAR_CACHE=$BATS_TEST_TMPDIR/cache
  mkdir -p "$HOME"
  fakes=$BATS_TEST_TMPDIR/fakes
  mkdir -p "$fakes"
  export CALLS=$BATS_TEST_TMPDIR/calls
  : >"$CALLS"
  # The system's own tools that the scripts use as they are; anything else must be faked.
  local tool system=$BATS_TEST_TMPDIR/system
  mkdir -p "$system"
  for tool in bash sh env cat cp mv rm mkdir touch ls grep sed awk tail head cut sort find tar xz \
              sha256sum mktemp dirname basename readlink sleep id nproc setsid nice kill \
              printf tr wc chmod ln; do
    ln -s "$(command -v "$tool")" "$system/$tool"
  done
  export PATH=$fakes:$system
}

# fake [-q] NAME [BODY]: a fake command NAME that records its call, prints noise (unless -q, for
# a tool whose output the script reads), then runs BODY (bash, its arguments in "$@").
fake() {
  local noise='echo "noise from $(basename "$0") on standard output"'
  if [ "$1" = -q ]; then
    noise=""
    shift
  fi
  local name=$1 body=${2:-}
  cat >"$fakes/$name" <<EOF
#!$(command -v bash)
echo "$name \$*" >>"\$CALLS"
$noise
$body
EOF
  chmod +x "$fakes/$name"
}

# dpkg-query -W -f='${Package} ${Status}\n' PACKAGE...: every package is installed but those
# named in $NOT_INSTALLED.
fake_installed() {
  fake -q dpkg-query '
    shift 2
    for pkg; do
      [[ " ${NOT_INSTALLED:-} " == *" $pkg "* ]] || echo "$pkg install ok installed"
    done'
}

# The calls the fakes recorded whose command is NAME, one a line.
calls_of() {
  grep "^$1 " "$CALLS" || true
}
