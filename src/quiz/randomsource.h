// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quiz {

// The game's one generator. The draw re-seeds it from a clock and the shuffle goes on
// with the same sequence, so the order of calls is part of the game's behaviour; tests
// replace it with a scripted sequence.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    // A uniformly distributed integer in [0, m), m > 0.
    virtual int uniform(int m) = 0;
};

} // namespace quiz
