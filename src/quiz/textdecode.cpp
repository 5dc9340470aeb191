// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/textdecode.h"

#include "quiz/characterclasses.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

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

} // namespace

std::optional<char32_t> nextUtf8(std::string_view bytes, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(bytes[at]);
    int length;
    char32_t c;
    char32_t minimum;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2, c = lead & 0x1f, minimum = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3, c = lead & 0x0f, minimum = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4, c = lead & 0x07, minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    if (bytes.size() - at < static_cast<std::size_t>(length))
        return std::nullopt;
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(k)]);
        if ((next & 0xc0) != 0x80)
            return std::nullopt;
        c = c << 6 | (next & 0x3f);
    }
    if (c < minimum || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff))
        return std::nullopt;
    at += static_cast<std::size_t>(length);
    return c;
}

namespace {

// Valid UTF-8 whose characters a text can hold, with no word in letters of two scripts.
// Windows-1250 text is valid UTF-8 only by chance, and then reads as no text would: "Îşi",
// bytes CE BA 69, as the Greek kappa run into a Latin i.
bool readsAsUtf8Text(std::string_view bytes)
{
    std::uint8_t wordScript = otherCharacter;
    for (std::size_t at = 0; at < bytes.size();) {
        const auto c = nextUtf8(bytes, at);
        if (!c)
            return false;
        const std::uint8_t kind = characterClass(*c);
        if (kind == notInText)
            return false;
        if (kind >= latinLetter) {
            if (wordScript != otherCharacter && wordScript != kind)
                return false;
            wordScript = kind;
        } else if (kind == otherCharacter) {
            wordScript = otherCharacter;
        }
    }
    return true;
}

} // namespace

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

char32_t windows1250Character(unsigned char byte)
{
    return byte < 0x80 ? byte : windows1250[byte - 0x80];
}

namespace {

bool isAscii(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char b) { return static_cast<unsigned char>(b) < 0x80; });
}

} // namespace

BankTextEncoding bankTextEncoding(std::string_view bytes)
{
    if (isAscii(bytes))
        return BankTextEncoding::Ascii;
    return readsAsUtf8Text(bytes) ? BankTextEncoding::Utf8 : BankTextEncoding::Windows1250;
}

std::string bankTextToUtf8(std::string_view bytes)
{
    std::string out;
    switch (bankTextEncoding(bytes)) {
    case BankTextEncoding::Ascii:
        return std::string(bytes);
    case BankTextEncoding::Utf8:
        out.reserve(bytes.size());
        for (std::size_t at = 0; at < bytes.size();)
            appendUtf8(out, romanianForm(*nextUtf8(bytes, at)));
        return out;
    case BankTextEncoding::Windows1250:
        out.reserve(bytes.size() * 2);
        for (char byte : bytes) {
            const auto b = static_cast<unsigned char>(byte);
            appendUtf8(out, romanianForm(windows1250Character(b)));
        }
        return out;
    }
    return out;
}

} // namespace quiz
