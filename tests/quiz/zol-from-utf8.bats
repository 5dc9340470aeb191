#!/usr/bin/env bats
# SPDX-License-Identifier: GPL-3.0-or-later
# zol-from-utf8.sh SOURCE.txt BANK.zol: converts, or refuses and leaves the bank as it was.

setup() {
    script="$BATS_TEST_DIRNAME/../../tools/zol-from-utf8.sh"
    cd "$BATS_TEST_TMPDIR" || exit
    printf 'old bank\r\n' > bank.zol
}

# The old bank is still there, byte for byte.
bank_is_untouched() {
    [ "$(od -An -c bank.zol)" = "$(printf 'old bank\r\n' | od -An -c)" ]
    [ -z "$(find . -name '.bank.zol.*')" ]
}

@test "converts to Windows-1250 with CR LF, the comma-below letters as cedilla ones" {
    printf '\xef\xbb\xbfAntet\nÎn ce zi ș ț Ș Ț?\r\n\n1\n' > source.txt
    run "$script" source.txt bank.zol
    [ "$status" -eq 0 ]
    [ "$output" = "" ]
    [ "$(od -An -tx1 bank.zol)" = "$(printf 'Antet\r\n\xcen ce zi \xba \xfe \xaa \xde?\r\n\r\n1\r\n' | od -An -tx1)" ]
    [ -z "$(find . -name '.bank.zol.*')" ]
}

@test "refuses a source it cannot convert, naming the line, and keeps the bank" {
    # name | source bytes | message after "zol-from-utf8.sh: "
    local rows=(
        "already_windows1250|Antet\n\xcen ce zi?\n|source.txt:2: not valid UTF-8 (is the file in Windows-1250 already?); save it as UTF-8"
        "arrow|Antet\nok\nA → B\n|source.txt:3: \"→\" (U+2192) has no place in Windows-1250"
        "russian_after_a_bom|\xef\xbb\xbfПри\n|source.txt:1: \"П\" (U+041F) has no place in Windows-1250"
        "emoji|Antet\n\n\nok 🙂\n|source.txt:4: \"🙂\" (U+1F642) has no place in Windows-1250"
    )
    local row name bytes message
    for row in "${rows[@]}"; do
        IFS='|' read -r name bytes message <<< "$row"
        # shellcheck disable=SC2059 # the row holds printf escapes
        printf "$bytes" > source.txt
        run "$script" source.txt bank.zol
        [ "$status" -eq 1 ] || { echo "$name: status $status"; false; }
        [ "$output" = "zol-from-utf8.sh: $message" ] || { echo "$name: $output"; false; }
        bank_is_untouched || { echo "$name: bank changed"; false; }
    done
}

@test "refuses the same file in and out, also through a link" {
    printf 'Antet\n' > source.txt
    ln -s source.txt link.txt
    run "$script" source.txt source.txt
    [ "$status" -eq 1 ]
    [ "$output" = "zol-from-utf8.sh: source.txt and source.txt are the same file: the source would be lost" ]
    run "$script" link.txt ./source.txt
    [ "$status" -eq 1 ]
    [ "$output" = "zol-from-utf8.sh: link.txt and ./source.txt are the same file: the source would be lost" ]
    [ "$(cat source.txt)" = "Antet" ]
}

@test "a missing source leaves the bank alone" {
    run "$script" missing.txt bank.zol
    [ "$status" -eq 1 ]
    [ "$output" = "zol-from-utf8.sh: missing.txt: no such file" ]
    bank_is_untouched
}

@test "a failing converter leaves the bank alone" {
    # The old script truncated the bank before iconv ran.
    mkdir bin
    printf '#!/bin/sh\necho half\necho "iconv: noise" >&2\nexit 1\n' > bin/iconv
    chmod +x bin/iconv
    printf 'Antet\n' > source.txt
    PATH="$PWD/bin:$PATH" run "$script" source.txt bank.zol
    [ "$status" -eq 1 ]
    [ "$output" = "zol-from-utf8.sh: source.txt: iconv could not convert it to Windows-1250" ]
    bank_is_untouched
}

@test "replaces the file a link names and refuses what is no regular file" {
    printf 'Antet\n' > source.txt
    ln -s bank.zol link.zol
    run "$script" source.txt link.zol
    [ "$status" -eq 0 ]
    [ -L link.zol ]
    [ "$(cat bank.zol)" = "$(printf 'Antet\r')" ]
    mkdir folder.zol
    run "$script" source.txt folder.zol
    [ "$status" -eq 1 ]
    [ "$output" = "zol-from-utf8.sh: folder.zol: not a regular file, left as it is" ]
}
