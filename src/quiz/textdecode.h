// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quiz {

enum class BankTextEncoding { Ascii, Utf8, Windows1250 };

// Which reading bankTextToUtf8 takes for one line: UTF-8 when the line is valid UTF-8,
// holds a byte above 0x7F and reads as text would (no control, private or unassigned
// character, no word in letters of two scripts), else Windows-1250. Windows-1250 lines
// are valid UTF-8 only by chance, and then read as no text does: "Îşi", bytes CE BA 69,
// would be the Greek "κi".
BankTextEncoding bankTextEncoding(std::string_view bytes);

// Turns one line of a bank into UTF-8 for display, by the reading above. Each line is
// read by itself: joined lines would let one decide for the others. The cedilla
// letters ş ţ Ş Ţ, which Windows-1250 offers in place of the Romanian comma-below
// letters, come out as ș ț Ș Ț.
std::string bankTextToUtf8(std::string_view bytes);

// The code point at bytes[at] if the bytes there are valid UTF-8 (no overlong form,
// surrogate or value past U+10FFFF), moving `at` past it.
std::optional<char32_t> nextUtf8(std::string_view bytes, std::size_t& at);
void appendUtf8(std::string& out, char32_t c);
// The character a Windows-1250 byte stands for; U+FFFD for its five unassigned bytes.
char32_t windows1250Character(unsigned char byte);

} // namespace quiz
