// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/clockrandomsource.h"

#include <chrono>
#include <cstdint>

namespace quiz {

void ClockRandomSource::reseed()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::uint32_t>(ticks));
}

int ClockRandomSource::uniform(int m)
{
    return std::uniform_int_distribution<int>(0, m - 1)(engine_);
}

} // namespace quiz
