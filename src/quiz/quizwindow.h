// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "difficulty.h"

#include <string>

namespace quiz {

// What the quiz reads from the main window and writes into it. All texts are UTF-8, the
// bank's lines in them decoded one by one.
class QuizWindow {
public:
    virtual ~QuizWindow() = default;

    // 1, 2 or 3 for the checked choice, 0 when none is checked.
    virtual int checkedChoice() const = 0;
    virtual Difficulty checkedDifficulty() const = 0;

    virtual void setQuestionText(const std::string& text) = 0;
    // choice is 1, 2 or 3.
    virtual void setChoiceCaption(int choice, const std::string& text) = 0;
    virtual void checkChoice(int choice) = 0;
    virtual void setScoreText(const std::string& text) = 0;
    // The hidden holder from which the incorrect-answer window takes its message.
    virtual void setVerdictHolder(const std::string& text) = 0;
    // Shows the incorrect-answer window modally and returns once it is closed.
    virtual void showIncorrectAnswer() = 0;
};

} // namespace quiz
