// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace quiz {

// The three entries of the difficulty menu: easy, medium, hard.
enum class Difficulty { Usor, Mediu, Greu };

// A bank file and the block count built into the program; the count is never read
// from the file or checked against it.
struct QuestionBank {
    std::string_view fileName;
    int bankSize;
};

const QuestionBank& bankFor(Difficulty difficulty);

} // namespace quiz
