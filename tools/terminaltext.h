// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// UTF-8 text as tivelmar-bank writes it to a terminal: bytes below 0x20 and 0x7F as \xHH
// and a backslash doubled, so that a bank's ESC or BEL is seen instead of obeyed.
std::string terminalText(std::string_view utf8);
