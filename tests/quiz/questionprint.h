// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/question.h"

#include <ostream>

// Readable failure messages for the engine's value types.
namespace quiz {

inline void PrintTo(const raspuns& answer, std::ostream* out)
{
    *out << int(answer.corect) << ":\"" << answer.text << '"';
}

inline void PrintTo(const Question& q, std::ostream* out)
{
    *out << "{\"" << q.part1 << "\" \"" << q.part2 << "\" \"" << q.part3 << "\" ";
    for (const auto& answer : q.answers) {
        PrintTo(answer, out);
        *out << ' ';
    }
    *out << "ref \"" << q.reference << "\"}";
}

} // namespace quiz
