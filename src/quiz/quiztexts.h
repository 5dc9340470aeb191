// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/question.h"

#include <cstdint>
#include <string>

namespace quiz {

// The texts the window shows, in UTF-8; each bank line in them is decoded by itself.

// "7. " and the three question lines joined by blanks, empty ones included.
std::string questionText(std::int32_t questionNo, const std::string& part1, const std::string& part2,
                         const std::string& part3);

// The correct-answer message. Only a flag of exactly 1 names an answer and the last such
// one wins; with none the quotes stay empty.
std::string verdictText(const Answers& answers, const std::string& reference);

} // namespace quiz
