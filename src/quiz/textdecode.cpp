// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/textdecode.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace quiz {

namespace {

// Windows-1250 from 0x80 up. Its five unassigned bytes (0x81 0x83 0x88 0x90 0x98) show
// as U+FFFD, so a stray byte is visible instead of vanishing.
constexpr std::array<char16_t, 128> windows1250{
    0x20ac, 0xfffd, 0x201a, 0xfffd, 0x201e, 0x2026, 0x2020, 0x2021, // 80
    0xfffd, 0x2030, 0x0160, 0x2039, 0x015a, 0x0164, 0x017d, 0x0179, // 88
    0xfffd, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014, // 90
    0xfffd, 0x2122, 0x0161, 0x203a, 0x015b, 0x0165, 0x017e, 0x017a, // 98
    0x00a0, 0x02c7, 0x02d8, 0x0141, 0x00a4, 0x0104, 0x00a6, 0x00a7, // a0
    0x00a8, 0x00a9, 0x015e, 0x00ab, 0x00ac, 0x00ad, 0x00ae, 0x017b, // a8
    0x00b0, 0x00b1, 0x02db, 0x0142, 0x00b4, 0x00b5, 0x00b6, 0x00b7, // b0
    0x00b8, 0x0105, 0x015f, 0x00bb, 0x013d, 0x02dd, 0x013e, 0x017c, // b8
    0x0154, 0x00c1, 0x00c2, 0x0102, 0x00c4, 0x0139, 0x0106, 0x00c7, // c0
    0x010c, 0x00c9, 0x0118, 0x00cb, 0x011a, 0x00cd, 0x00ce, 0x010e, // c8
    0x0110, 0x0143, 0x0147, 0x00d3, 0x00d4, 0x0150, 0x00d6, 0x00d7, // d0
    0x0158, 0x016e, 0x00da, 0x0170, 0x00dc, 0x00dd, 0x0162, 0x00df, // d8
    0x0155, 0x00e1, 0x00e2, 0x0103, 0x00e4, 0x013a, 0x0107, 0x00e7, // e0
    0x010d, 0x00e9, 0x0119, 0x00eb, 0x011b, 0x00ed, 0x00ee, 0x010f, // e8
    0x0111, 0x0144, 0x0148, 0x00f3, 0x00f4, 0x0151, 0x00f6, 0x00f7, // f0
    0x0159, 0x016f, 0x00fa, 0x0171, 0x00fc, 0x00fd, 0x0163, 0x02d9, // f8
};

// Windows-1250 has only the cedilla forms; Romanian writes s and t with a comma below.
char32_t romanianForm(char32_t c)
{
    switch (c) {
    case 0x015e: return 0x0218;
    case 0x015f: return 0x0219;
    case 0x0162: return 0x021a;
    case 0x0163: return 0x021b;
    default: return c;
    }
}

// The code points of valid UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF), or nothing.
std::optional<std::vector<char32_t>> decodeUtf8(std::string_view bytes)
{
    std::vector<char32_t> out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        int length;
        char32_t c;
        char32_t minimum;
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        } else if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2, c = lead & 0x1f, minimum = 0x80;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3, c = lead & 0x0f, minimum = 0x800;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4, c = lead & 0x07, minimum = 0x10000;
        } else {
            return std::nullopt;
        }
        if (bytes.size() - i < static_cast<std::size_t>(length))
            return std::nullopt;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xc0) != 0x80)
                return std::nullopt;
            c = c << 6 | (next & 0x3f);
        }
        if (c < minimum || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff))
            return std::nullopt;
        out.push_back(c);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xc0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xe0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3f));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    }
}

std::vector<char32_t> decodeWindows1250(std::string_view bytes)
{
    std::vector<char32_t> out;
    out.reserve(bytes.size());
    for (char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        out.push_back(b < 0x80 ? b : windows1250[b - 0x80]);
    }
    return out;
}

struct Range {
    char32_t first;
    char32_t last;
};

// What a bank's text holds beyond ASCII. A UTF-8 reading that leaves this set is taken
// for a Windows-1250 line that is valid UTF-8 by chance.
constexpr Range bankCharacters[] = {
    {0x00a0, 0x00a0}, // no-break space
    {0x00ab, 0x00ab}, // «
    {0x00bb, 0x00bb}, // »
    {0x00c0, 0x00d6}, // Latin-1 letters, without × and ÷
    {0x00d8, 0x00f6},
    {0x00f8, 0x017f}, // then Latin Extended-A
    {0x0218, 0x021b}, // Ș ș Ț ț
    {0x2013, 0x2014}, // – —
    {0x2018, 0x201a}, // ‘ ’ ‚
    {0x201c, 0x201e}, // “ ” „
    {0x2026, 0x2026}, // …
};

bool isBankCharacter(char32_t c)
{
    return c < 0x80 || std::any_of(std::begin(bankCharacters), std::end(bankCharacters),
                                   [c](const Range& r) { return c >= r.first && c <= r.last; });
}

struct Decoded {
    BankTextEncoding encoding;
    std::vector<char32_t> codePoints;
};

Decoded decodeBankText(std::string_view bytes)
{
    if (std::all_of(bytes.begin(), bytes.end(), [](char b) { return static_cast<unsigned char>(b) < 0x80; }))
        return {BankTextEncoding::Ascii, {bytes.begin(), bytes.end()}};
    if (auto utf8 = decodeUtf8(bytes); utf8 && std::all_of(utf8->begin(), utf8->end(), isBankCharacter))
        return {BankTextEncoding::Utf8, std::move(*utf8)};
    return {BankTextEncoding::Windows1250, decodeWindows1250(bytes)};
}

} // namespace

BankTextEncoding bankTextEncoding(std::string_view bytes)
{
    return decodeBankText(bytes).encoding;
}

std::string bankTextToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char32_t c : decodeBankText(bytes).codePoints)
        appendUtf8(out, romanianForm(c));
    return out;
}

} // namespace quiz
