// SPDX-License-Identifier: GPL-3.0-or-later
// CPU time of one answer step through the real main window, the click on the
// next-question picture that judges the checked choice and shows the next question, beside
// one click on the bare window, each with its repaints, in alternating rounds; and of the
// whole turn of a player, the click on a choice, the move to the picture and that click.
// Run in data/ so that the game finds its banks and pictures.
// Usage: answer_step_cpu [STEPS_PER_ROUND [ROUNDS]]
#include "barewindow.h"

#include "quiz/clockrandomsource.h"
#include "ui/appearance.h"
#include "ui/forms.h"
#include "ui/picture.h"

#include <QAction>
#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <vector>

namespace {

double cpuSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Microseconds of CPU per call of step, its repaints included; prepare runs untimed
// before each call, its repaints done before the clock starts.
double cpuPerStep(int steps, const std::function<void()>& prepare, const std::function<void()>& step)
{
    double total = 0;
    for (int i = 0; i < steps; ++i) {
        prepare();
        QCoreApplication::processEvents();
        const double start = cpuSeconds();
        step();
        QCoreApplication::processEvents();
        total += cpuSeconds() - start;
    }
    return total / steps * 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const int steps = argc > 1 ? std::atoi(argv[1]) : 500;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 9;
    ui::setUpAppearance();

    quiz::ClockRandomSource random;
    ui::Forms forms(random);
    ui::TForm1& game = forms.Form1;
    game.show();
    BareWindow bare;
    bare.show();
    if (!QTest::qWaitForWindowExposed(&game) || !QTest::qWaitForWindowExposed(&bare))
        return 1;
    game.Incepere1->trigger();

    // As a player answers: a click on the right choice, then on the picture, the pointer
    // passing from one to the other. Always the right one: a wrong answer would open the
    // modal incorrect-answer window.
    const QPoint onPicture = game.Image2->geometry().center();
    const auto chooseRight = [&] {
        const auto& answers = game.quizState().answers;
        const auto right = std::find_if(answers.begin(), answers.end(), [](const auto& a) { return a.corect != 0; });
        if (right == answers.end()) {
            std::fprintf(stderr, "question %d has no right answer\n", game.quizState().questionNo);
            std::exit(1);
        }
        const QRadioButton* choice = game.choices[std::size_t(right - answers.begin())];
        QTest::mouseClick(game.windowHandle(), Qt::LeftButton, {}, choice->geometry().topLeft() + QPoint(6, 12));
        QTest::mouseMove(game.windowHandle(), onPicture);
    };
    const auto answer = [&] { QTest::mouseClick(game.windowHandle(), Qt::LeftButton, {}, onPicture); };
    const auto nothing = [] {};
    const auto chooseAndAnswer = [&] {
        chooseRight();
        answer();
    };
    const auto click = [&] { QTest::mouseClick(bare.windowHandle(), Qt::LeftButton, {}, QPoint(240, 200)); };

    std::vector<double> answerSteps;
    std::vector<double> wholeTurns;
    std::vector<double> bareClicks;
    for (int round = 0; round < rounds; ++round) {
        answerSteps.push_back(cpuPerStep(steps, chooseRight, answer));
        wholeTurns.push_back(cpuPerStep(steps, nothing, chooseAndAnswer));
        bareClicks.push_back(cpuPerStep(steps, nothing, click));
    }
    const double bareClick = median(bareClicks);
    std::printf("CPU, median of %d rounds of %d: bare click %.1f us; answer step (the click on the picture) %.1f us, "
                "ratio %.2f; choice and answer step %.1f us, ratio %.2f\n",
                rounds, steps, bareClick, median(answerSteps), median(answerSteps) / bareClick, median(wholeTurns),
                median(wholeTurns) / bareClick);
}
