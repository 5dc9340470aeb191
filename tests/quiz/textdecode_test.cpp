// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/textdecode.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <iconv.h>
#include <optional>
#include <string>

namespace {

// glibc's own Windows-1250 converter, or nothing for a byte it leaves unassigned.
std::optional<std::string> iconvWindows1250(char byte)
{
    iconv_t converter = ::iconv_open("UTF-8", "CP1250");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    char in[1] = {byte};
    char out[8];
    char* inPtr = in;
    char* outPtr = out;
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    const std::size_t result = ::iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
    ::iconv_close(converter);
    if (result == static_cast<std::size_t>(-1))
        return std::nullopt;
    return std::string(out, outPtr);
}

TEST(BankTextToUtf8, MatchesIconvOnEveryWindows1250Byte)
{
    ASSERT_TRUE(iconvWindows1250('A')) << "glibc lacks CP1250";
    const std::string commaBelow[] = {"\xc8\x98", "\xc8\x99", "\xc8\x9a", "\xc8\x9b"}; // Ș ș Ț ț
    int unassigned = 0;
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const char byte = static_cast<char>(b);
        const std::string decoded = quiz::bankTextToUtf8(std::string(1, byte));
        const auto expected = iconvWindows1250(byte);
        if (!expected) {
            ++unassigned;
            EXPECT_EQ(decoded, "\xef\xbf\xbd");
        } else if (b == 0xaa || b == 0xba || b == 0xde || b == 0xfe) {
            const int index = (b == 0xaa ? 0 : b == 0xba ? 1 : b == 0xde ? 2 : 3);
            EXPECT_EQ(decoded, commaBelow[index]);
        } else {
            EXPECT_EQ(decoded, *expected);
        }
    }
    EXPECT_EQ(unassigned, 5);
}

} // namespace
