// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminaltext.h"

std::string terminalText(std::string_view utf8)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(utf8.size());
    for (char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            shown += "\\x";
            shown += hex[byte >> 4];
            shown += hex[byte & 0xf];
        } else if (c == '\\') {
            shown += "\\\\";
        } else {
            shown += c;
        }
    }
    return shown;
}
