// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Text as tivelmar-bank writes it to a terminal: the control characters (below 0x20, 0x7F
// and U+0080 to U+009F) and bytes that are no UTF-8 as \xHH, each of their bytes, and a
// backslash doubled, so that a bank's ESC or BEL is seen instead of obeyed and a \xHH
// stands for one byte only.
std::string terminalText(std::string_view utf8);

// A file name, or a message built round one, escaped the same way but with its backslashes as
// they are: on Windows they separate the name's folders.
std::string terminalName(std::string_view utf8);
