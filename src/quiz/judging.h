// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/question.h"

namespace quiz {

// checkedChoice is 1, 2 or 3, or 0 when none is checked. Any flag but 0 counts as
// right, and so does no checked choice at all.
bool judgedRight(const Answers& answers, int checkedChoice);

} // namespace quiz
