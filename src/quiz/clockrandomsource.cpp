// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/clockrandomsource.h"

#include "quiz/fileaccess.h"

namespace quiz {

void ClockRandomSource::reseed()
{
    engine_.seed(clockTicks());
}

int ClockRandomSource::uniform(int m)
{
    return std::uniform_int_distribution<int>(0, m - 1)(engine_);
}

} // namespace quiz
