// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/lineends.h"

#include <cstddef>
#include <cstring>

namespace quiz {

namespace {

constexpr std::uint64_t eachByte = 0x0101010101010101u;
constexpr std::uint64_t low7Bits = 0x7f7f7f7f7f7f7f7fu;
// 32 words of 8 bytes: no byte counter below can pass 32.
constexpr std::size_t blockWords = 32;
constexpr std::size_t blockBytes = blockWords * sizeof(std::uint64_t);

// 1 in each byte of `word` that is LF, 0 in the others: exact, no byte disturbs another.
std::uint64_t lineEndBytes(std::uint64_t word)
{
    const std::uint64_t zeroWhereLf = word ^ (eachByte * '\n');
    return ~(((zeroWhereLf & low7Bits) + low7Bits) | zeroWhereLf | low7Bits) >> 7;
}

// The sum of the eight byte counters, each at most blockWords.
std::uint64_t sumOfBytes(std::uint64_t counters)
{
    constexpr std::uint64_t evenBytes = 0x00ff00ff00ff00ffu;
    const std::uint64_t pairs = (counters & evenBytes) + (counters >> 8 & evenBytes);
    return (pairs * 0x0001000100010001u) >> 48;
}

std::uint64_t lineEndsInBlock(const char* block)
{
    std::uint64_t counters = 0;
    for (std::size_t i = 0; i < blockWords; ++i) {
        std::uint64_t word;
        std::memcpy(&word, block + i * sizeof word, sizeof word);
        counters += lineEndBytes(word);
    }
    return sumOfBytes(counters);
}

} // namespace

const char* passLineEnds(const char* from, const char* to, std::uint64_t count, std::uint64_t& passed)
{
    const char* at = from;
    std::uint64_t left = count;
    while (left > 0 && static_cast<std::size_t>(to - at) >= blockBytes) {
        const std::uint64_t inBlock = lineEndsInBlock(at);
        if (inBlock >= left)
            break;
        left -= inBlock;
        at += blockBytes;
    }
    while (left > 0) {
        const auto* lf = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(to - at)));
        if (!lf) {
            at = to;
            break;
        }
        at = lf + 1;
        --left;
    }
    passed += count - left;
    return at;
}

} // namespace quiz
