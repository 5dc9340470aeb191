#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# round-trip.sh TOOL BANK...: each bank exported to CSV and imported back is the same
# file, byte for byte.
set -eu
tool=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for bank in "$@"; do
    name=${bank##*/}
    "$tool" export "$bank" -o "$work/$name.csv"
    "$tool" import "$work/$name.csv" -o "$work/$name"
    cmp "$bank" "$work/$name"
done
