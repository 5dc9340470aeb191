// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/quiztexts.h"

namespace quiz {

std::string questionText(std::int32_t questionNo, const std::string& part1, const std::string& part2,
                         const std::string& part3)
{
    return std::to_string(questionNo) + ". " + part1 + " " + part2 + " " + part3;
}

std::string verdictText(const Answers& answers, const std::string& reference)
{
    const std::string* correct = nullptr;
    for (const auto& answer : answers) {
        if (answer.corect == 1)
            correct = &answer.text;
    }
    return "Raspunsul corect este \"" + (correct ? *correct : std::string()) + "\" . Vezi: " + reference + ".";
}

} // namespace quiz
