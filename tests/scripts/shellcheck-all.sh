#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs shellcheck over every shell script of the tree: by name (.sh, .bash, .bats) or by a shell's
# #! line; build folders left out. Usage: shellcheck-all.sh SOURCE_DIR
set -euo pipefail
cd "$1"
scripts=()
while IFS= read -r -d '' file; do
  case $file in
    *.sh | *.bash | *.bats) scripts+=("$file") ;;
    *) head -n 1 "$file" | grep -qE '^#!(/usr/bin/env |/bin/)(ba)?sh' && scripts+=("$file") ;;
  esac
done < <(find . \( -path './build*' -o -path ./.git -o -path ./shots \) -prune -o -type f -print0)
[ ${#scripts[@]} -gt 0 ] || { echo "no shell scripts found under $1" >&2; exit 1; }
# -x follows the files that a script sources, given as a path relative to it.
shellcheck -x -P SCRIPTDIR "${scripts[@]}"
echo "shellcheck clean: ${#scripts[@]} scripts"
