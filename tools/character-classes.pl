#!/usr/bin/perl
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes src/quiz/characterclasses.cpp from the Unicode tables of the Perl that runs it:
#     perl tools/character-classes.pl > src/quiz/characterclasses.cpp
use strict;
use warnings;
use Unicode::UCD qw(prop_invlist prop_invmap);

sub member {
    my ($list, $c) = @_;
    my ($lo, $hi) = (0, scalar @$list);
    while ($lo < $hi) {
        my $mid = int(($lo + $hi) / 2);
        if ($list->[$mid] <= $c) { $lo = $mid + 1 } else { $hi = $mid }
    }
    return $lo;
}

my @letters = prop_invlist('gc=L');
my @marks = prop_invlist('gc=M');
my @never = map { [prop_invlist("gc=$_")] } qw(Cn Co Cs Cc Zl Zp);
my ($scriptStarts, $scriptOf) = prop_invmap('Script');
# Japanese and Korean write one word in several of these scripts.
my %sameAs = (Hiragana => 'Han', Katakana => 'Han', Hangul => 'Han', Bopomofo => 'Han');

my %breaks = map { $_ => 1 } @letters, @marks, (map { @$_ } @never), @$scriptStarts, 0x80, 0xFDD0, 0xFDF0;
for my $plane (0 .. 16) {
    $breaks{$plane * 0x10000 + 0xFFFE} = 1;
    $breaks{$plane * 0x10000 + 0x10000} = 1;
}
my @starts = sort { $a <=> $b } grep { $_ >= 0x80 && $_ <= 0x10FFFF } keys %breaks;

my %scriptIds = (Latin => 3);
my @ranges;
for my $c (@starts) {
    my $noncharacter = ($c >= 0xFDD0 && $c < 0xFDF0) || ($c & 0xFFFF) >= 0xFFFE;
    my $class;
    if ($noncharacter || grep { member($_, $c) % 2 } @never) {
        $class = 1;
    } elsif (member(\@marks, $c) % 2) {
        $class = 2;
    } elsif (member(\@letters, $c) % 2) {
        my $script = $scriptOf->[member($scriptStarts, $c) - 1];
        $script = $sameAs{$script} // $script;
        $class = $script =~ /^(Common|Inherited|Unknown)$/ ? 0
               : ($scriptIds{$script} //= 3 + keys %scriptIds);
    } else {
        $class = 0;
    }
    push @ranges, [$c, $class] unless @ranges && $ranges[-1][1] == $class;
}

print <<"HEAD";
// SPDX-License-Identifier: GPL-3.0-or-later
// Written by tools/character-classes.pl from Unicode ${\ Unicode::UCD::UnicodeVersion()}; do not edit.
#include "quiz/characterclasses.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

namespace quiz {

namespace {

struct Range {
    std::uint32_t first;
    std::uint8_t characterClass;
};

constexpr std::array<Range, ${\ scalar @ranges}> ranges{{
HEAD
my $line = '   ';
for my $r (@ranges) {
    my $item = sprintf(' {0x%x, %d},', @$r);
    if (length($line) + length($item) > 110) {
        print "$line\n";
        $line = '   ';
    }
    $line .= $item;
}
print "$line\n";
print <<'TAIL';
}};

} // namespace

std::uint8_t characterClass(char32_t c)
{
    if (c < 0x80)
        return (c | 0x20) >= 'a' && (c | 0x20) <= 'z' ? latinLetter : otherCharacter;
    const auto after = std::upper_bound(ranges.begin(), ranges.end(), std::uint32_t(c),
                                        [](std::uint32_t value, const Range& r) { return value < r.first; });
    return std::prev(after)->characterClass;
}

} // namespace quiz
TAIL
