#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds Qt for 64-bit Windows from Debian's own qt6-base source package, the version of
# the host's Qt tools, and installs it into a cache folder outside the clone. Prints that folder.
# The folder's name holds the Qt version and a digest of this script and the toolchain file, so
# that a change of the recipe builds anew; a finished build is reused.
#
# Qt is built static: tivelmar.exe then carries everything it loads, so a player's copy has no
# DLL beside it that could go missing or be swapped, and the suites run under wine without a
# search path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
digest=$(cat "$0" "$root/cmake/mingw-w64-x86_64.cmake" | sha256sum | cut -c1-12)
cache=${TIVELMAR_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tivelmar}
prefix=$cache/qt-$version-mingw-static-$digest
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work=$cache/qt-work-$digest
rm -rf "$work"
mkdir -p "$work/lists/partial" "$work/sources"
# A private source list: the machine's own Debian sources for this release, as deb-src. The
# machine's apt setup stays untouched, and apt checks what it fetches against the release's
# signed index.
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
apt-get "${apt_private[@]}" update -qq
(cd "$work" && apt-get "${apt_private[@]}" source --download-only "qt6-base=$version")
tar -xf "$work"/qt6-base_*.orig.tar.* -C "$work"
source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qtbase*' | head -n1)

# Only what the game and its suites use: Core, Gui, Widgets and Test, with the windows and
# offscreen platforms (the latter draws text with the bundled FreeType) and PNG and BMP
# pictures. tabletevent needs a header that Debian's source leaves out; dynamicgl stays on for
# Windows even without OpenGL and then fails; the DirectWrite 3 font database builds only along
# with Direct2D, and Qt 6.4 uses the GDI one unless asked.
cmake -S "$source_dir" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DBUILD_SHARED_LIBS=OFF -DQT_QMAKE_TARGET_MKSPEC=win32-g++ \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_tabletevent=OFF \
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF \
  -DFEATURE_vulkan=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_pcre2=OFF \
  -DFEATURE_system_harfbuzz=OFF \
  >"$work/configure.log" 2>&1 || { tail -n 60 "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" -j"$(nproc)" >"$work/build.log" 2>&1 || { tail -n 60 "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" >"$work/install.log" 2>&1 || { tail -n 60 "$work/install.log" >&2; exit 1; }
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
