// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminaltext.h"

#include "quiz/textdecode.h"

namespace {

void appendEscaped(std::string& shown, std::string_view bytes)
{
    static constexpr char hex[] = "0123456789abcdef";
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        shown += "\\x";
        shown += hex[byte >> 4];
        shown += hex[byte & 0xf];
    }
}

std::string escaped(std::string_view utf8, bool doubleBackslashes)
{
    std::string shown;
    shown.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t from = at;
        const auto c = quiz::nextUtf8(utf8, at);
        if (!c) {
            appendEscaped(shown, utf8.substr(from, 1));
            at = from + 1;
        } else if (*c < 0x20 || (*c >= 0x7f && *c < 0xa0)) {
            appendEscaped(shown, utf8.substr(from, at - from));
        } else if (*c == '\\' && doubleBackslashes) {
            shown += "\\\\";
        } else {
            shown.append(utf8.substr(from, at - from));
        }
    }
    return shown;
}

} // namespace

std::string terminalText(std::string_view utf8)
{
    return escaped(utf8, true);
}

std::string terminalName(std::string_view utf8)
{
    return escaped(utf8, false);
}
