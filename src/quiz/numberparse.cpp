// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/numberparse.h"

namespace quiz {

namespace {

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::uint32_t> parseHex(std::string_view digits)
{
    if (digits.empty() || digits.size() > 8)
        return std::nullopt;
    std::uint32_t value = 0;
    for (char c : digits) {
        const int d = hexDigit(c);
        if (d < 0)
            return std::nullopt;
        value = value << 4 | static_cast<std::uint32_t>(d);
    }
    return value;
}

// Magnitude up to 2^31, enough for the most negative value.
std::optional<std::uint32_t> parseDecimal(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > 0x80000000u)
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

} // namespace

std::optional<std::int32_t> parseNumber(std::string_view run)
{
    bool negative = false;
    if (!run.empty() && (run.front() == '+' || run.front() == '-')) {
        negative = run.front() == '-';
        run.remove_prefix(1);
    }

    std::optional<std::uint32_t> magnitude;
    bool hex = true;
    if (run.starts_with('$') || run.starts_with('x') || run.starts_with('X'))
        magnitude = parseHex(run.substr(1));
    else if (run.starts_with("0x") || run.starts_with("0X"))
        magnitude = parseHex(run.substr(2));
    else {
        hex = false;
        magnitude = parseDecimal(run);
    }
    if (!magnitude)
        return std::nullopt;

    // Hex is a bit pattern and wraps; decimal must lie in the signed range.
    if (!hex && !negative && *magnitude > 0x7fffffffu)
        return std::nullopt;
    const std::uint32_t bits = negative ? 0u - *magnitude : *magnitude;
    return static_cast<std::int32_t>(bits);
}

} // namespace quiz
