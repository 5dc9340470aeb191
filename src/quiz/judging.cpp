// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/judging.h"

namespace quiz {

bool judgedRight(const Answers& answers, int checkedChoice)
{
    for (int choice = 1; choice <= 3; ++choice) {
        if (checkedChoice == choice && answers[choice - 1].corect == 0)
            return false;
    }
    return true;
}

} // namespace quiz
