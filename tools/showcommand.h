// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

// A bank line as `show` prints it: decoded to UTF-8, with bytes below 0x20 and 0x7F as
// \xHH and a backslash doubled, so every byte the game would keep can be seen.
std::string showText(std::string_view bankBytes);

// Prints block k in seven lines; on a failed read prints the reader's text to err and
// returns 1.
int showBlock(const std::string& fileName, std::uint64_t k, std::ostream& out, std::ostream& err);
