// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace quiz {

// What a code point is to the decoding of bank text: a letter of some script, a combining
// mark, a character no text holds (a control, a private or unassigned code point, a
// line or paragraph separator), or any other character. Japanese and Korean letters
// count as one script with the Han ideographs they are written among.
inline constexpr std::uint8_t otherCharacter = 0;
inline constexpr std::uint8_t notInText = 1;
inline constexpr std::uint8_t combiningMark = 2;
// Latin letters; from here up, each number is the letters of one script.
inline constexpr std::uint8_t latinLetter = 3;

std::uint8_t characterClass(char32_t c);

} // namespace quiz
