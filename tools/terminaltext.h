// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Text as tivelmar-bank writes it to a terminal: the control characters (below 0x20, 0x7F
// and U+0080 to U+009F) and bytes that are no UTF-8 as \xHH, each of their bytes, and a
// backslash doubled, so that a bank's or a file name's ESC or BEL is seen instead of
// obeyed.
std::string terminalText(std::string_view utf8);
