// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/scoretext.h"

#include "quiz/failure.h"

#include <bit>

namespace quiz {

namespace {

constexpr std::uint64_t topBit = std::uint64_t{1} << 63;

// value = significand × 2^exponent, with the significand's top bit set.
struct Extended {
    std::uint64_t significand;
    int exponent;
};

std::uint64_t magnitude(std::int32_t value)
{
    return value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(static_cast<std::int64_t>(value))
                     : static_cast<std::uint64_t>(value);
}

bool roundsUp(std::uint64_t kept, std::uint64_t dropped, std::uint64_t half)
{
    return dropped > half || (dropped == half && (kept & 1) != 0);
}

Extended carryOut(Extended x)
{
    if (x.significand == 0)
        return {topBit, x.exponent + 1};
    return x;
}

// a / b for 1 ≤ a, b ≤ 2^31, by long division one bit at a time.
Extended quotient(std::uint64_t a, std::uint64_t b)
{
    std::uint64_t bits = a / b;
    std::uint64_t remainder = a % b;
    int exponent = 0;
    auto nextBit = [&] {
        remainder <<= 1;
        const bool bit = remainder >= b;
        if (bit)
            remainder -= b;
        return std::uint64_t{bit};
    };
    while (bits < topBit) {
        bits = bits << 1 | nextBit();
        --exponent;
    }
    const std::uint64_t guard = nextBit();
    const bool sticky = remainder != 0;
    if (guard != 0 && (sticky || (bits & 1) != 0))
        return carryOut({bits + 1, exponent});
    return {bits, exponent};
}

Extended timesHundred(Extended x)
{
    // The exact product has 70 or 71 bits: form it in two words, keep the top 64.
    const std::uint64_t high = (x.significand >> 32) * 100;
    const std::uint64_t low = (x.significand & 0xffffffffu) * 100;
    const std::uint64_t productLow = (high << 32) + low;
    const std::uint64_t productHigh = (high >> 32) + (productLow < low ? 1 : 0);

    const int shift = std::bit_width(productHigh);
    const std::uint64_t kept = productHigh << (64 - shift) | productLow >> shift;
    const std::uint64_t dropped = productLow & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    const int exponent = x.exponent + shift;
    if (roundsUp(kept, dropped, half))
        return carryOut({kept + 1, exponent});
    return {kept, exponent};
}

// Every percentage lies below 2^38 while the significand holds 64 bits, so the
// exponent is always negative here.
std::uint64_t roundToInteger(Extended x)
{
    const int shift = -x.exponent;
    if (shift > 64)
        return 0;
    if (shift == 64)
        return x.significand == topBit ? 0 : 1;
    const std::uint64_t kept = x.significand >> shift;
    const std::uint64_t dropped = x.significand & ((std::uint64_t{1} << shift) - 1);
    return kept + (roundsUp(kept, dropped, std::uint64_t{1} << (shift - 1)) ? 1 : 0);
}

} // namespace

std::string scoreText(std::int32_t right, std::int32_t asked)
{
    if (asked == 0)
        throw Failure("Floating point division by zero");
    if (right == 0)
        return "0%";
    const std::uint64_t percent = roundToInteger(timesHundred(quotient(magnitude(right), magnitude(asked))));
    const bool negative = (right < 0) != (asked < 0) && percent != 0;
    std::string text = negative ? "-" : "";
    text += std::to_string(percent);
    text += '%';
    return text;
}

} // namespace quiz
