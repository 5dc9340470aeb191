// SPDX-License-Identifier: GPL-3.0-or-later
// CPU time of one answer step through the real main window, the click on the
// next-question picture that judges the checked choice and shows the next question, beside
// one click on the bare window, each with the frames it paints, in alternating rounds; and
// of a player's whole turn: the click on a choice, the move to the picture and that click.
// Run in data/ so that the game finds its banks and pictures.
// Usage: answer_step_cpu [STEPS_PER_ROUND [ROUNDS]]
#include "barewindow.h"

#include "quiz/clockrandomsource.h"
#include "ui/appearance.h"
#include "ui/forms.h"
#include "ui/picture.h"
#include "ui/skinlabel.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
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

// Counts the paints of one control, to prove that every measured step drew its frame.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* control) { control->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// Qt paints a window at most once in 5 ms and merges what changed in between, while a
// player's presses and releases come tens of milliseconds apart, each followed by its
// frame. Updates go out at once here (QT_QPA_UPDATE_IDLE_TIME=0, set in main), and each
// event is followed by the passes that paint and flush its frame.
void paintFrame()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
}

void click(QWindow* window, QPoint at)
{
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    paintFrame();
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    paintFrame();
}

// Microseconds of CPU per call of step, its frames included; prepare runs untimed before
// each call. Stops the program unless `painted` shows one paint of it per step.
double cpuPerStep(int steps, const std::function<void()>& prepare, const std::function<void()>& step,
                  const PaintCount& painted)
{
    double total = 0;
    for (int i = 0; i < steps; ++i) {
        prepare();
        paintFrame();
        const int before = painted.paints;
        const double start = cpuSeconds();
        step();
        total += cpuSeconds() - start;
        if (painted.paints != before + 1) {
            std::fprintf(stderr, "a step painted its text %d times instead of once\n", painted.paints - before);
            std::exit(1);
        }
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
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QApplication application(argc, argv);
    const int steps = argc > 1 ? std::atoi(argv[1]) : 400;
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
    paintFrame();
    const PaintCount gameQuestion(game.Label2);
    const auto bareLabels = bare.findChildren<QLabel*>();
    const PaintCount bareQuestion(*std::find_if(bareLabels.begin(), bareLabels.end(), [](const QLabel* label) { return label->wordWrap(); }));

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
        click(game.windowHandle(), choice->geometry().topLeft() + QPoint(6, 12));
        QTest::mouseMove(game.windowHandle(), onPicture);
        paintFrame();
    };
    const auto answer = [&] { click(game.windowHandle(), onPicture); };
    const auto nothing = [] {};
    const auto wholeTurn = [&] {
        chooseRight();
        answer();
    };
    const auto bareClick = [&] { click(bare.windowHandle(), QPoint(240, 200)); };

    std::vector<double> answerSteps;
    std::vector<double> wholeTurns;
    std::vector<double> bareClicks;
    for (int round = 0; round < rounds; ++round) {
        answerSteps.push_back(cpuPerStep(steps, chooseRight, answer, gameQuestion));
        wholeTurns.push_back(cpuPerStep(steps, nothing, wholeTurn, gameQuestion));
        bareClicks.push_back(cpuPerStep(steps, nothing, bareClick, bareQuestion));
    }
    const double bareCost = median(bareClicks);
    std::printf("CPU, median of %d rounds of %d: bare click %.1f us; answer step (the click on the picture) %.1f us, "
                "ratio %.2f; whole turn (choice, move, answer step) %.1f us, ratio %.2f\n",
                rounds, steps, bareCost, median(answerSteps), median(answerSteps) / bareCost, median(wholeTurns),
                median(wholeTurns) / bareCost);
}
