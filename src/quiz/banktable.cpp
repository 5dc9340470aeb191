// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/difficulty.h"

#include <array>

namespace quiz {

namespace {

constexpr std::array<QuestionBank, 3> banks{{
    {"u.zol", 192},
    {"m.zol", 506},
    {"g.zol", 303},
}};

} // namespace

const QuestionBank& bankFor(Difficulty difficulty)
{
    return banks[static_cast<std::size_t>(difficulty)];
}

} // namespace quiz
