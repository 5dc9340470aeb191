#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer as a player meets it, in a fresh wine prefix on an Xvfb of its own: a
# silent install, the Start-menu shortcut and its working folder, the entry among the installed
# programs, the game started from the shortcut with its title window at (330, 132), a test
# started from its menu showing a question, the window moved by its title band, an install and
# an uninstall that leave the running game alone, its "X", an install over the closed game that
# upgrades it in place, and an uninstall that leaves nothing behind.
# Usage: installer.sh SETUP.EXE ZIP ROOT SHOTDIR    (the screenshots go into SHOTDIR)
set -euo pipefail
. "$(dirname "$0")/../desktop/xvfb.sh"
setup=$1 zip=$2 root=$3 shots=$4
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAIL: $*"; for log in "$work"/*.log; do echo "--- $log"; cat "$log"; done; exit 1; }
step() { echo "== $*"; }

unset QT_QPA_PLATFORM WAYLAND_DISPLAY DISPLAY
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
winval() { wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tivelmar'

# The display first: wine's desktop process, started by the first wine command, picks the
# display driver for every program of the prefix.
start_xvfb "$work" || fail "Xvfb did not start"
wineboot --init >"$work/wineboot.log" 2>&1
# Arial as on Windows: its metric twin, as the tests' fonts.
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f >/dev/null 2>&1

# What an install or an uninstall may change: the files (a rewritten one has a new change time),
# the shortcut and the entry.
state() {
  find "$unix_folder" "$unix_shortcut" -printf '%p %i %s %C@\n' 2>/dev/null | sort
  wine reg query "$key" 2>/dev/null | tr -d '\r'
}
# unchanged NAME: the state is the one in $before; the differences go into NAME-changes.log.
unchanged() {
  local now
  now=$(state)
  diff <(echo "$before") <(echo "$now") >"$work/$1-changes.log"
}
installed_at() { wine reg query "$key" /v InstallLocation 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ *//p'; }

step "silent install"
wine "$setup" /S >"$work/setup.log" 2>&1 || fail "the installer failed"
folder=$(winval LOCALAPPDATA)'\Programs\Tivelmar'
unix_folder=$(winepath -u "$folder" 2>/dev/null)
[ -f "$unix_folder/tivelmar.exe" ] || fail "no tivelmar.exe in $folder"
# Everything the zip holds, the installer put there too.
while read -r entry; do
  [ -e "$unix_folder/${entry#Tivelmar/}" ] || fail "the installer left out $entry"
done < <(python3 -c 'import sys, zipfile; [print(n) for n in zipfile.ZipFile(sys.argv[1]).namelist() if not n.endswith("/")]' "$zip")
echo "installed into $folder"

step "Start-menu shortcut"
shortcut=$(winval APPDATA)'\Microsoft\Windows\Start Menu\Programs\Tivelmar.lnk'
unix_shortcut=$(winepath -u "$shortcut" 2>/dev/null)
[ -f "$unix_shortcut" ] || fail "no shortcut $shortcut"
mapfile -t link < <(python3 "$here/shortcut.py" "$unix_shortcut")
echo "target: ${link[0]}"
echo "working folder: ${link[1]}"
[ "${link[0],,}" = "${folder,,}\\tivelmar.exe" ] || fail "the shortcut points at ${link[0]}"
[ "${link[1],,}" = "${folder,,}" ] || fail "the shortcut starts in ${link[1]}"

step "installed programs"
wine reg query "$key" >"$work/uninstall-entry.log" 2>&1 || fail "no uninstall entry"
for value in DisplayName UninstallString DisplayIcon; do
  grep -q "$value" "$work/uninstall-entry.log" || fail "the uninstall entry lacks $value"
done
tr -d '\r' <"$work/uninstall-entry.log" | grep -E 'DisplayName|UninstallString'

step "the game from the shortcut"
wine start "$shortcut" >"$work/game.log" 2>&1 || fail "the shortcut did not start"
mkdir -p "$shots"
# The title picture where the main window belongs, but for the "?" and "X" buttons over it.
region_matches() { # region_matches SHOT PICTURE LEFT TOP
  local size differing
  size=$(identify -format '%wx%h' "$2")
  convert "$1" -crop "$size+$3+$4" +repage "$work/crop.png"
  differing=$(compare -metric AE -fuzz 3% "$work/crop.png" "$2" null: 2>&1 || true)
  echo "$differing pixels of $2 differ at $3,$4" >>"$work/compare.log"
  [ "${differing%%.*}" -lt 3200 ] 2>/dev/null
}
found=""
for _ in $(seq 60); do
  sleep 0.5
  import -window root "$work/title.png" 2>/dev/null || continue
  if region_matches "$work/title.png" "$root/assets/main_title.png" 330 132; then found=yes; break; fi
done
cp "$work/title.png" "$shots/windows-title.png"
echo "shot: $shots/windows-title.png"
[ -n "$found" ] || fail "the title window never showed at 330,132"
tail -n1 "$work/compare.log"

step "a test from the menu"
xdotool mousemove 530 252 click 3
sleep 0.5
xdotool key Down Return
question=""
for _ in $(seq 20); do
  sleep 0.5
  import -window root "$work/question.png" 2>/dev/null || continue
  # The question label: mostly its blue, with black text on it.
  read -r blue black < <(convert "$work/question.png" -crop 433x145+354+172 +repage -depth 8 txt:- |
    awk '/#00BAFF/ { b++ } /#000000/ { k++ } END { print b + 0, k + 0 }')
  if [ "$blue" -gt 30000 ] && [ "$black" -gt 300 ]; then question=yes; break; fi
done
cp "$work/question.png" "$shots/windows-question.png"
echo "shot: $shots/windows-question.png"
[ -n "$question" ] || fail "no question showed after Incepere test (blue $blue, black $black)"
echo "question label: $blue blue pixels, $black black"

step "moving the window by its title band"
# A real press and drag: the band answers the system's hit test as a caption, and the system
# moves the window; the "X" corner stays a button.
xdotool mousemove 530 142
sleep 0.3
xdotool mousedown 1
for _ in 1 2 3 4 5; do sleep 0.2; xdotool mousemove_relative -- -20 10; done
xdotool mouseup 1
moved=""
for _ in $(seq 20); do
  sleep 0.3
  if xwininfo -root -tree | grep -q ' 480x330+230+182 '; then moved=yes; break; fi
done
[ -n "$moved" ] || fail "a drag of the title band did not move the window: $(xwininfo -root -tree | grep 480x330)"
echo "dragged by 100 px left and 50 down: the window stands at 230,182"

step "a running game left alone"
# Windows keeps a running program from being replaced: an install over it would leave the old
# program among new banks and pictures, and report success.
before=$(state)
refused() { # refused WHAT COMMAND...: COMMAND, run while the game runs, fails and changes nothing
  local what=$1 status=0
  shift
  wine "$@" >"$work/$what.log" 2>&1 || status=$?
  [ "$status" -ne 0 ] || fail "the $what reported success over the running game"
  unchanged "$what" ||
    fail "the $what changed the running game's install: $(cat "$work/$what-changes.log")"
  echo "the $what: exit code $status, nothing changed"
}
refused installer "$setup" /S
# Run in place (_?=), as the installer runs it, the uninstaller gives its own exit code; run
# from its folder, it hands over to a copy of itself and returns at once.
refused uninstaller "$folder\\Uninstall.exe" /S "_?=$folder"
# Interactive, the installer asks for the game to be closed once the player chooses to install;
# Cancel leaves, again having changed nothing.
window() { # window NAME: waits for a shown window of that whole name and prints its id
  local id
  for _ in $(seq 40); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
    [ -z "$id" ] || { echo "$id"; return 0; }
    sleep 0.5
  done
  return 1
}
wine "$setup" >"$work/interactive.log" 2>&1 &
interactive=$!
# Clicks, not keys: the game keeps the keyboard's focus.
page=$(window 'Instalare Tivelmar ') || fail "the installer's folder page never showed"
sleep 0.5
xdotool mousemove --window "$page" 360 312 click 1 # Instalează
box=$(window 'Instalare Tivelmar') || fail "the installer did not ask for the game to be closed"
sleep 0.5
import -window root "$shots/windows-installer-game-running.png"
echo "shot: $shots/windows-installer-game-running.png"
xdotool mousemove --window "$box" 204 59 click 1 # Cancel
status=0
wait "$interactive" || status=$?
[ "$status" -ne 0 ] || fail "the installer, cancelled, reported success"
unchanged interactive ||
  fail "the cancelled installer changed the running game's install: $(cat "$work/interactive-changes.log")"
echo "the installer, asked to close the game and cancelled: exit code $status, nothing changed"

step "the X button"
xdotool mousemove $((230 + 465)) $((182 + 15))
sleep 0.3
xdotool click 1
closed=""
for _ in $(seq 20); do
  sleep 0.3
  if ! xwininfo -root -tree | grep -q ' 480x330+'; then closed=yes; break; fi
done
[ -n "$closed" ] || fail "the X button did not close the game"
echo "the game closed"

step "an install over the closed game: an upgrade in place"
old_program=$(find "$unix_folder/tivelmar.exe" -printf '%i %C@')
wine "$setup" /S >"$work/upgrade.log" 2>&1 || fail "the install over the closed game failed"
[ "$(installed_at)" = "$folder" ] || fail "the entry names $(installed_at), not $folder"
[ "$(find "$unix_folder/tivelmar.exe" -printf '%i %C@')" != "$old_program" ] ||
  fail "the upgrade left the old tivelmar.exe"
echo "one entry, for $folder, and a new tivelmar.exe there"

step "an uninstaller in a copy of the folder"
# The copy's uninstaller takes the copy's files and leaves the shortcut and the entry, which
# are the installed game's.
copy='C:\Copie\Tivelmar'
unix_copy=$(winepath -u "$copy" 2>/dev/null)
mkdir -p "$(dirname "$unix_copy")"
cp -a "$unix_folder" "$unix_copy"
before=$(state)
wine "$copy\\Uninstall.exe" /S >"$work/copy-uninstall.log" 2>&1 || fail "the copy's uninstaller failed"
wineserver -w
[ ! -e "$unix_copy" ] || fail "the copy's uninstaller left $(find "$unix_copy" | head)"
unchanged copy ||
  fail "the copy's uninstaller changed the installed game: $(cat "$work/copy-changes.log")"
echo "the copy gone, the installed game, its shortcut and its entry kept"

step "a second install into another folder"
# One copy of the game: the install in the first folder goes, through its uninstaller.
first_unix_folder=$unix_folder
folder='C:\Jocuri\Tivelmar'
unix_folder=$(winepath -u "$folder" 2>/dev/null)
wine "$setup" /S "/D=$folder" >"$work/second.log" 2>&1 || fail "the install into $folder failed"
[ ! -e "$first_unix_folder" ] || fail "the first install is still there: $(find "$first_unix_folder" | head)"
[ -f "$unix_folder/tivelmar.exe" ] || fail "no tivelmar.exe in $folder"
[ "$(installed_at)" = "$folder" ] || fail "the entry names $(installed_at), not $folder"
mapfile -t link < <(python3 "$here/shortcut.py" "$unix_shortcut")
[ "${link[0],,}" = "${folder,,}\\tivelmar.exe" ] || fail "the shortcut points at ${link[0]}"
shortcuts=$(find "$(dirname "$unix_shortcut")" -iname '*tivelmar*')
[ "$shortcuts" = "$unix_shortcut" ] || fail "shortcuts: $shortcuts"
echo "the first folder gone; one entry and one shortcut, for $folder"

step "uninstall"
wine "$folder\\Uninstall.exe" /S >"$work/uninstall.log" 2>&1 || fail "the uninstaller failed"
# The uninstaller runs on from a copy of itself; the prefix is idle once it is done.
wineserver -w
[ ! -e "$unix_folder" ] || fail "left behind: $(find "$unix_folder" | head)"
[ ! -e "$first_unix_folder" ] || fail "left behind: $first_unix_folder"
[ ! -e "$unix_shortcut" ] || fail "left behind: $shortcut"
if wine reg query "$key" >/dev/null 2>&1; then fail "the uninstall entry is still there"; fi
echo "nothing left: no folder, no shortcut, no uninstall entry"
