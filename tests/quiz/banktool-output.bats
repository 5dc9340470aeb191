#!/usr/bin/env bats
# SPDX-License-Identifier: GPL-3.0-or-later
# tivelmar-bank run as a program: an output it cannot write fails the command.
# TIVELMAR_BANK names the program.

bats_require_minimum_version 1.5.0

setup() {
    cd "$BATS_TEST_TMPDIR" || exit
    printf 'h\r\nCine?\r\n\r\n\r\n1\r\nNoe\r\n0\r\nMoise\r\n0\r\nAvraam\r\nGeneza 6:14\r\n\r\n' > t.zol
    sed -e "s/Geneza 6:14/Nimic/" t.zol > one.zol
    # Far more problems than an output buffer holds.
    for _ in $(seq 500); do printf 'q\r\n\r\n\r\nx\r\nA\r\n0\r\nB\r\n0\r\nC\r\nNimic\r\n\r\n'; done > bad.zol
}

system_message() {
    perl -MPOSIX -e '$! = '"$1"'; print "$!"'
}

@test "an output it cannot write fails the command with the system's reason" {
    # name | redirection of standard output | the reason
    local outputs=(
        "full_disk|>/dev/full|$(system_message ENOSPC)"
        "closed|>&-|$(system_message EBADF)"
    )
    local commands=("--help" "show t.zol 0" "check one.zol" "check bad.zol")
    local output_row name redirection reason command
    for output_row in "${outputs[@]}"; do
        IFS='|' read -r name redirection reason <<< "$output_row"
        for command in "${commands[@]}"; do
            run --separate-stderr bash -c "exec \"\$0\" $command $redirection" "$TIVELMAR_BANK"
            [ "$status" -eq 1 ] || { echo "$name, $command: status $status"; false; }
            # shellcheck disable=SC2154 # set by run --separate-stderr
            [ "$stderr" = "tivelmar-bank: cannot write the output: $reason" ] ||
                { echo "$name, $command: $stderr"; false; }
        done
    done
}
