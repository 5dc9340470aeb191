// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/quiztexts.h"

#include "quiz/textdecode.h"

namespace quiz {

std::string questionText(std::int32_t questionNo, const std::string& part1, const std::string& part2,
                         const std::string& part3)
{
    return std::to_string(questionNo) + ". " + bankTextToUtf8(part1) + " " + bankTextToUtf8(part2) + " " +
           bankTextToUtf8(part3);
}

std::string verdictText(const Answers& answers, const std::string& reference)
{
    const std::string* correct = nullptr;
    for (const auto& answer : answers) {
        if (answer.corect == 1)
            correct = &answer.text;
    }
    return "Raspunsul corect este \"" + (correct ? bankTextToUtf8(*correct) : std::string()) + "\" . Vezi: " +
           bankTextToUtf8(reference) + ".";
}

} // namespace quiz
