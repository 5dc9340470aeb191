// SPDX-License-Identifier: GPL-3.0-or-later
#include "bankbuilder.h"
#include "scriptedrandom.h"
#include "tempfolder.h"

#include "quiz/failure.h"
#include "quiz/quizstate.h"
#include "quiz/quizwindow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using quiz::Difficulty;

namespace {

// Logs every write in order; what the quiz reads comes from two public fields.
class FakeWindow : public quiz::QuizWindow {
public:
    int choice = 1;
    Difficulty difficulty = Difficulty::Usor;
    std::vector<std::string> log;

    int checkedChoice() const override { return choice; }
    Difficulty checkedDifficulty() const override { return difficulty; }
    void setQuestionText(const std::string& text) override { log.push_back("question " + text); }
    void setChoiceCaption(int c, const std::string& text) override
    {
        log.push_back("caption " + std::to_string(c) + " " + text);
    }
    void checkChoice(int c) override { log.push_back("check " + std::to_string(c)); }
    void setScoreText(const std::string& text) override { log.push_back("score " + text); }
    void setVerdictHolder(const std::string& text) override { log.push_back("verdict " + text); }
    void showIncorrectAnswer() override { log.push_back("incorrect"); }

    std::vector<std::string> takeLog() { return std::exchange(log, {}); }
};

const std::vector<int> keepOrder{0, 0, 0, 0, 0, 0};
const std::vector<int> reverseAll{1, 1, 1, 1, 1, 1}; // A B C becomes C A B

// The quiz opens its banks by bare name, so each test runs inside its own folder.
class QuizStateTest : public testing::Test {
protected:
    QuizStateTest()
        : home_(std::filesystem::current_path())
    {
        folder.write("u.zol", numberedBank(192).text());
        std::filesystem::current_path(folder.path(""));
    }
    ~QuizStateTest() override { std::filesystem::current_path(home_); }

    void script(int n, const std::vector<int>& shuffle)
    {
        random.script({n});
        random.script(shuffle);
    }

    TempFolder folder;
    FakeWindow window;
    ScriptedRandom random;
    quiz::QuizState state{window, random};

private:
    std::filesystem::path home_;
};

TEST_F(QuizStateTest, DrivesAWholeTest)
{
    script(1, keepOrder);
    state.startTest(Difficulty::Usor);
    EXPECT_EQ(window.takeLog(), (std::vector<std::string>{"question 1. q0a q0b q0c", "check 1", "caption 1 right0",
                                                          "caption 2 wrong0x", "caption 3 wrong0y"}));

    // Wrong: the verdict is handed over and the window shown before the score moves.
    window.choice = 2;
    script(3, reverseAll);
    state.nextQuestion();
    EXPECT_EQ(window.takeLog(),
              (std::vector<std::string>{"verdict Raspunsul corect este \"right0\" . Vezi: Geneza 1:1.", "incorrect",
                                        "score 0%", "question 2. q2a q2b q2c", "check 1", "caption 1 wrong2y",
                                        "caption 2 right2", "caption 3 wrong2x"}));

    script(192 - 1, keepOrder);
    state.nextQuestion();
    EXPECT_EQ(window.takeLog(),
              (std::vector<std::string>{"verdict Raspunsul corect este \"right2\" . Vezi: Geneza 1:3.", "score 50%",
                                        "question 3. q190a q190b q190c", "check 1", "caption 1 right190",
                                        "caption 2 wrong190x", "caption 3 wrong190y"}));
    EXPECT_EQ(state.correctCount, 1);
    EXPECT_EQ(state.questionNo, 3);
    EXPECT_EQ(state.bankSize, 192);
    EXPECT_EQ(state.reference, "Geneza 1:191");

    state.endTest();
    EXPECT_TRUE(window.log.empty());
    EXPECT_EQ(state.questionNo, 3);

    script(0, keepOrder);
    state.startTest(Difficulty::Usor);
    EXPECT_EQ(window.takeLog().front(), "question 1. q0a q0b q0c");
    EXPECT_EQ(state.correctCount, 0);
}

TEST_F(QuizStateTest, DrawsFromTheBankSizeOfTheStartWithTheFileOfTheMenu)
{
    folder.write("g.zol", numberedBank(3).text());
    script(5, keepOrder);
    state.startTest(Difficulty::Mediu);
    EXPECT_EQ(random.calls.at(1), "uniform 506");
    random.calls.clear();
    window.log.clear();

    window.difficulty = Difficulty::Greu;
    script(2, keepOrder);
    state.nextQuestion();
    EXPECT_EQ(random.calls.at(1), "uniform 506");
    EXPECT_EQ(window.log.at(2), "question 2. q1a q1b q1c");
}

// A failed draw stops the step after judging, scoring and numbering; the screen keeps
// the previous question.
TEST_F(QuizStateTest, FailedDrawLeavesTheJudgementDone)
{
    script(1, reverseAll);
    state.startTest(Difficulty::Usor);
    window.log.clear();

    folder.write("u.zol", "h\nnew a\nnew b\nnew c\n1\nnew A\nda\nnew B\n0\nnew C\nnew ref\n");
    random.script({0});
    window.choice = 2;
    try {
        state.nextQuestion();
        FAIL() << "no failure";
    } catch (const quiz::Failure& failure) {
        EXPECT_STREQ(failure.what(), "Invalid numeric input");
    }
    EXPECT_EQ(window.log, (std::vector<std::string>{"verdict Raspunsul corect este \"right0\" . Vezi: Geneza 1:1.",
                                                    "score 100%"}));
    EXPECT_EQ(state.correctCount, 1);
    EXPECT_EQ(state.questionNo, 2);
    EXPECT_EQ(state.answers[0], (quiz::raspuns{"new A", 1}));
    EXPECT_EQ(state.answers[1], (quiz::raspuns{"right0", 0}));
    EXPECT_EQ(state.answers[2], (quiz::raspuns{"wrong0x", 0}));
    EXPECT_EQ(state.reference, "Geneza 1:1");
}

TEST_F(QuizStateTest, MissingBankFailsTheStartAfterTheReset)
{
    state.questionNo = 7;
    random.script({0});
    window.difficulty = Difficulty::Greu;
    EXPECT_THROW(state.startTest(Difficulty::Greu), quiz::Failure);
    EXPECT_EQ(state.questionNo, 1);
    EXPECT_EQ(state.bankSize, 303);
    EXPECT_TRUE(window.log.empty());
}

// Reachable when a start failed before the test began: no question has been asked.
TEST_F(QuizStateTest, AnswerBeforeAnyTestFailsAtTheScore)
{
    window.choice = 0;
    EXPECT_THROW(state.nextQuestion(), quiz::Failure);
    EXPECT_EQ(state.correctCount, 1);
    EXPECT_EQ(state.questionNo, 0);
    EXPECT_EQ(window.log, (std::vector<std::string>{"verdict Raspunsul corect este \"\" . Vezi: ."}));
}

} // namespace
