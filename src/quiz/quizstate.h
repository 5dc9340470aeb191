// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "question.h"

#include <cstdint>
#include <string>

namespace quiz {

class QuizWindow;
class RandomSource;
enum class Difficulty;

// The state of the test under way; one lives as long as the program. endTest changes
// nothing here: ending a test is all on screen, and the counters keep their values until
// the next start.
class QuizState {
public:
    QuizState(QuizWindow& window, RandomSource& random);

    void startTest(Difficulty difficulty);
    // Judges the checked choice of the question on display, then shows the next one.
    void nextQuestion();
    void endTest();

    // Display order: slot 0 is the first choice on screen.
    Answers answers;
    std::int32_t questionNo = 0;
    std::int32_t correctCount = 0;
    std::int32_t bankSize = 0;
    std::string reference;
    std::string verdictText;

private:
    void loadQuestion();

    QuizWindow& window_;
    RandomSource& random_;
};

} // namespace quiz
