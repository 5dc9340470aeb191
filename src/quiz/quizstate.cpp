// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/quizstate.h"

#include "quiz/difficulty.h"
#include "quiz/draw.h"
#include "quiz/judging.h"
#include "quiz/quiztexts.h"
#include "quiz/quizwindow.h"
#include "quiz/scoretext.h"
#include "quiz/textdecode.h"

namespace quiz {

QuizState::QuizState(QuizWindow& window, RandomSource& random)
    : window_(window)
    , random_(random)
{
}

void QuizState::startTest(Difficulty difficulty)
{
    correctCount = 0;
    questionNo = 1;
    bankSize = bankFor(difficulty).bankSize;
    loadQuestion();
}

void QuizState::nextQuestion()
{
    verdictText = quiz::verdictText(answers, reference);
    window_.setVerdictHolder(verdictText);
    if (judgedRight(answers, window_.checkedChoice()))
        ++correctCount;
    else
        window_.showIncorrectAnswer();
    window_.setScoreText(scoreText(correctCount, questionNo));
    ++questionNo;
    loadQuestion();
}

void QuizState::endTest()
{
}

void QuizState::loadQuestion()
{
    // The question lines are used once, for the text; answers and reference go straight
    // into the state, so a read that fails halfway leaves what it had read there.
    std::string part1;
    std::string part2;
    std::string part3;
    const QuestionBank bank{bankFor(window_.checkedDifficulty()).fileName, bankSize};
    drawQuestion(bank, random_, BlockSlots{part1, part2, part3, answers, reference});
    shuffleAnswers(answers, random_);

    window_.setQuestionText(questionText(questionNo, part1, part2, part3));
    window_.checkChoice(1);
    for (int choice = 1; choice <= 3; ++choice)
        window_.setChoiceCaption(choice, bankTextToUtf8(answers[choice - 1].text));
}

} // namespace quiz
