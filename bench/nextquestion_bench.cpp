// SPDX-License-Identifier: GPL-3.0-or-later
#include "benchbanks.h"

#include "quiz/clockrandomsource.h"
#include "quiz/quizstate.h"
#include "quiz/quizwindow.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

class SilentWindow : public quiz::QuizWindow {
public:
    int checkedChoice() const override { return 2; }
    quiz::Difficulty checkedDifficulty() const override { return quiz::Difficulty::Mediu; }
    void setQuestionText(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
    void setChoiceCaption(int, const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
    void checkChoice(int) override {}
    void setScoreText(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
    void setVerdictHolder(const std::string& text) override { benchmark::DoNotOptimize(text.data()); }
    void showIncorrectAnswer() override {}
};

// One whole answer step on a 506-block m.zol: verdict, judging, score, draw, read, shuffle.
void BM_nextQuestion(benchmark::State& state)
{
    const auto home = std::filesystem::current_path();
    std::filesystem::copy_file(benchBank(506), benchFolder() + "/m.zol",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::current_path(benchFolder());
    SilentWindow window;
    quiz::ClockRandomSource random;
    quiz::QuizState quiz(window, random);
    quiz.startTest(quiz::Difficulty::Mediu);
    for (auto _ : state)
        quiz.nextQuestion();
    std::filesystem::current_path(home);
}

} // namespace

BENCHMARK(BM_nextQuestion);
