#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds Qt for 64-bit Windows from Debian's own qt6-base source package, the version of
# the host's Qt tools, and installs it into a cache folder outside the clone. Prints that folder
# and nothing else on standard output: every tool's output goes to a log or to standard error.
# The folder's name holds the Qt version and a digest of Qt's settings
# (cmake/qt-windows-options.cmake) and the toolchain file, so that a change of the recipe builds
# anew; a finished build is reused.
#
# Qt is built static: tivelmar.exe then carries everything it loads, so a player's copy has no
# DLL beside it that could go missing or be swapped, and the suites run under wine without a
# search path.
set -euo pipefail
# The folder is written to the saved standard output at the very end; until then whatever is
# printed, by this script or by any tool it runs, lands on standard error.
exec 3>&1 1>&2
root=$(cd "$(dirname "$0")/.." && pwd)
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
recipe=$root/cmake/qt-windows-options.cmake
toolchain=$root/cmake/mingw-w64-x86_64.cmake
digest=$(cat "$recipe" "$toolchain" | sha256sum | cut -c1-12)
cache=${TIVELMAR_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tivelmar}
prefix=$cache/qt-$version-mingw-static-$digest
if [ -f "$prefix/.complete" ]; then
  echo "$prefix" >&3
  exit 0
fi

work=$cache/qt-work-$digest
cores=$(nproc)
started=$SECONDS
say() { echo "qt-windows: $*"; }
minutes() { echo "$(((SECONDS - started + 30) / 60)) min"; }
fail() {
  tail -n 60 "$1"
  say "failed after $(minutes); the whole log is $1"
  exit 1
}
# run LOG COMMAND...: the command's output into LOG, and on failure its tail here.
run() {
  local log=$1
  shift
  "$@" >"$log" 2>&1 || fail "$log"
}
# Measured: about 45 core-minutes of compiling, plus the download and configure.
say "building Qt $version for Windows once for this machine into $prefix;" \
  "about $((45 / cores + 2)) minutes on $cores cores; logs in $work"
rm -rf "$work" "$prefix"
mkdir -p "$work/lists/partial" "$work/sources"
# A private source list: the machine's own Debian sources for this release, as deb-src. The
# machine's apt setup stays untouched, and apt checks what it fetches against the release's
# signed index.
# shellcheck source=/dev/null
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
{
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk -v codename="$codename" '
      function flush() { if (stanza != "" && suites ~ "(^| )" codename "( |$)") print stanza "\n"; stanza = ""; suites = "" }
      /^[[:space:]]*$/ { flush(); next }
      /^#/ { next }
      /^Types:/ { $0 = "Types: deb-src" }
      /^Suites:/ { suites = substr($0, 8) }
      { stanza = stanza (stanza == "" ? "" : "\n") $0 }
      END { flush() }' "$file"
  done
} >"$work/sources/debian.sources"
grep -h -E "^deb [^ ]+ $codename " /etc/apt/sources.list 2>/dev/null |
  sed 's/^deb /deb-src /' >"$work/sources/debian.list" || true
apt_private=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/sources"
  -o "Dir::State::Lists=$work/lists" -o Debug::NoLocking=1 -o "APT::Sandbox::User=$(id -un)")
run "$work/update.log" apt-get "${apt_private[@]}" update
(cd "$work" && run "$work/download.log" apt-get "${apt_private[@]}" source --download-only "qt6-base=$version")
tar -xf "$work"/qt6-base_*.orig.tar.* -C "$work"
source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qtbase*' | head -n1)

run "$work/configure.log" cmake -S "$source_dir" -B "$work/build" -G Ninja \
  -C "$recipe" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix"

# Ninja's step count now and then, so that a long quiet build shows how far it is.
interval=${TIVELMAR_PROGRESS_SECONDS:-30}
# In a process group of its own (set -m), so that stopping this script stops every compiler with
# it; in this session still, as a new session would escape this script's nice.
set -m
cmake --build "$work/build" -j"$cores" >"$work/build.log" 2>&1 &
builder=$!
set +m
trap 'kill -- -"$builder" 2>/dev/null || true' EXIT
reported=$SECONDS
while kill -0 "$builder" 2>/dev/null; do
  sleep 1
  if [ $((SECONDS - reported)) -ge "$interval" ]; then
    step=$(tail -n 20 "$work/build.log" | grep -o '^\[[0-9]*/[0-9]*\]' | tail -n 1 || true)
    say "compiling ${step:-[starting]}, $(minutes)"
    reported=$SECONDS
  fi
done
trap - EXIT
wait "$builder" || fail "$work/build.log"
run "$work/install.log" cmake --install "$work/build"
touch "$prefix/.complete"
rm -rf "$work"
say "Qt for Windows built in $(minutes)"
echo "$prefix" >&3
