// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace quiz {

enum class BankTextEncoding { Ascii, Utf8, Windows1250 };

// Which reading bankTextToUtf8 takes for a line: UTF-8 when the line is valid UTF-8, holds
// a byte above 0x7F and decodes only to characters a bank's text can hold (Latin letters
// with their diacritics, the comma-below letters, ordinary punctuation and quotes), else
// Windows-1250. Many Windows-1250 lines are valid UTF-8 by chance: "Îşi", bytes CE BA 69,
// would read as the Greek "κi".
BankTextEncoding bankTextEncoding(std::string_view bytes);

// Turns one line of a bank into UTF-8 for display, by the reading above. The cedilla
// letters ş ţ Ş Ţ, which Windows-1250 offers in place of the Romanian comma-below
// letters, come out as ș ț Ș Ț.
std::string bankTextToUtf8(std::string_view bytes);

} // namespace quiz
