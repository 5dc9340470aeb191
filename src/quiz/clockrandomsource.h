// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/randomsource.h"

#include <random>

namespace quiz {

// The game's generator: a Mersenne Twister whose whole state is replaced on reseed()
// by the low 32 bits of a high-resolution clock.
class ClockRandomSource : public RandomSource {
public:
    void reseed() override;
    int uniform(int m) override;

private:
    std::mt19937 engine_;
};

} // namespace quiz
