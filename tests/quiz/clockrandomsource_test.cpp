// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/clockrandomsource.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace {

TEST(ClockRandomSource, StaysInRangeAndReachesEveryValue)
{
    quiz::ClockRandomSource random;
    random.reseed();
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const int n = random.uniform(10);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 10);
        seen.insert(n);
        ASSERT_EQ(random.uniform(1), 0);
    }
    EXPECT_EQ(seen.size(), 10u);
}

// The draw re-seeds before every question; a coarse clock would repeat the question
// and its order for draws close together.
TEST(ClockRandomSource, ReseedsDifferentlyInQuickSuccession)
{
    quiz::ClockRandomSource random;
    const auto draw = [&] {
        random.reseed();
        std::array<int, 4> numbers{};
        for (auto& n : numbers)
            n = random.uniform(1 << 30);
        return numbers;
    };
    const auto first = draw();
    EXPECT_NE(draw(), first);
}

} // namespace
