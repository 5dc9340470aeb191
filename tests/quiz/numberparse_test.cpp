// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/numberparse.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct Run {
    const char* name;
    const char* run;
    std::optional<std::int32_t> value;

    // Names the row in test listings instead of dumping its bytes.
    friend void PrintTo(const Run& row, std::ostream* out) { *out << row.name; }
};

class ParseNumber : public testing::TestWithParam<Run> {};

TEST_P(ParseNumber, ConvertsOrRejects)
{
    EXPECT_EQ(quiz::parseNumber(GetParam().run), GetParam().value);
}

const Run runs[] = {
    {"digit", "1", 1},
    {"plus_sign", "+7", 7},
    {"minus_sign", "-1", -1},
    {"leading_zeros", "000000000000000000000000000042", 42},
    {"most_negative", "-2147483648", INT32_MIN},
    {"most_positive", "2147483647", INT32_MAX},
    {"one_past_most_positive", "2147483648", std::nullopt},
    {"one_past_most_negative", "-2147483649", std::nullopt},
    {"dollar_hex", "$ff", 255},
    {"x_hex", "X1F", 31},
    {"zero_x_hex", "0x101", 257},
    {"hex_pattern_wraps_negative", "$FFFFFFFF", -1},
    {"signed_hex", "-$10", -16},
    {"nine_hex_digits", "$000000001", std::nullopt},
    {"hex_prefix_alone", "0x", std::nullopt},
    {"dollar_alone", "$", std::nullopt},
    {"bad_hex_digit", "$fg", std::nullopt},
    {"sign_alone", "-", std::nullopt},
    {"two_signs", "--1", std::nullopt},
    {"digit_then_letter", "1a", std::nullopt},
    {"comma_decimal", "1,5", std::nullopt},
    {"point_decimal", "1.0", std::nullopt},
    {"empty_run", "", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Runs, ParseNumber, testing::ValuesIn(runs),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
