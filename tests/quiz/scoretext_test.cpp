// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/failure.h"
#include "quiz/scoretext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

TEST(ScoreText, GivesTheGamesPercentages)
{
    const struct {
        std::int32_t right;
        std::int32_t asked;
        const char* text;
    } rows[] = {
        {1, 1, "100%"}, {0, 1, "0%"},     {1, 8, "12%"},     {3, 8, "38%"},     {5, 8, "62%"},
        {7, 8, "88%"},  {1, 3, "33%"},    {2, 3, "67%"},     {23, 40, "58%"},   {109, 200, "54%"},
        {59, 200, "29%"}, {1, 200, "0%"}, {1, 2, "50%"},     {INT32_MAX, INT32_MAX, "100%"},
        {1, INT32_MAX, "0%"}, {INT32_MAX, 1, "214748364700%"}, {-1, 8, "-12%"}, {-1, 1000, "0%"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.right) + "/" + std::to_string(row.asked));
        EXPECT_EQ(quiz::scoreText(row.right, row.asked), row.text);
    }
}

TEST(ScoreText, NoQuestionAskedIsDivisionByZero)
{
    for (std::int32_t right : {0, 1}) {
        try {
            quiz::scoreText(right, 0);
            ADD_FAILURE() << "no failure";
        } catch (const quiz::Failure& failure) {
            EXPECT_STREQ(failure.what(), "Floating point division by zero");
        }
    }
}

// Where long double is the 80-bit extended format, the hardware computes the same
// rounding chain independently.
std::string extendedScore(std::int32_t right, std::int32_t asked)
{
    const long double quotient = static_cast<long double>(right) / static_cast<long double>(asked);
    const long double product = quotient * 100.0L;
    return std::to_string(std::llrint(product)) + "%";
}

TEST(ScoreText, AgreesWithExtendedPrecisionHardware)
{
    if (std::numeric_limits<long double>::digits != 64)
        GTEST_SKIP() << "long double is not the 80-bit format here";
    for (std::int32_t asked = 1; asked <= 1500; ++asked) {
        for (std::int32_t right = 0; right <= asked; ++right)
            ASSERT_EQ(quiz::scoreText(right, asked), extendedScore(right, asked)) << right << "/" << asked;
    }
    std::mt19937 random(20261216);
    std::uniform_int_distribution<std::int32_t> any(1, INT32_MAX);
    for (int i = 0; i < 300000; ++i) {
        const std::int32_t asked = any(random);
        const std::int32_t right = std::uniform_int_distribution<std::int32_t>(0, asked)(random);
        ASSERT_EQ(quiz::scoreText(right, asked), extendedScore(right, asked)) << right << "/" << asked;
    }
}

} // namespace
