// SPDX-License-Identifier: GPL-3.0-or-later
// CPU time of one answer step through the real main window, the click on the
// next-question picture that judges the checked choice and shows the next question, beside
// the same step on the plain peer and one click on the bare window, each with the frames
// it paints, in alternating rounds; and of a player's whole turn: the click on a choice,
// the move to the picture and that click. With --memory, one side alone plays STEPS answer
// steps and reports its peak and current resident memory.
// The peer has no highlight on entering the picture, so only the answer step is like for
// like; the game's whole turn also reads b1.bmp and b2.bmp as the pointer passes.
// Run in data/ so that the game and the peer find their banks and pictures.
// Usage: answer_step_cpu [STEPS_PER_ROUND [ROUNDS]]
//        answer_step_cpu --memory game|peer [STEPS]
#include "barewindow.h"
#include "plainpeer.h"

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
#include <fstream>
#include <memory>
#include <string>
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

// What a player does on one window: where its picture and its right choice are, and the
// control whose paints prove that a step drew its frame.
struct Player {
    QWindow* window;
    QPoint onPicture;
    std::function<const QWidget*()> rightChoice;
    std::unique_ptr<PaintCount> painted;

    // As a player answers: a click on the right choice, then on the picture, the pointer
    // passing from one to the other. Always the right one: a wrong answer would open the
    // game's modal incorrect-answer window.
    void chooseRight() const
    {
        click(window, rightChoice()->geometry().topLeft() + QPoint(6, 12));
        QTest::mouseMove(window, onPicture);
        paintFrame();
    }
    void answer() const { click(window, onPicture); }
    double answerStep(int steps) const
    {
        return cpuPerStep(steps, [this] { chooseRight(); }, [this] { answer(); }, *painted);
    }
    double wholeTurn(int steps) const
    {
        return cpuPerStep(steps, [] {}, [this] {
            chooseRight();
            answer();
        }, *painted);
    }
};

Player playerOf(ui::TForm1& game)
{
    game.Incepere1->trigger();
    paintFrame();
    return {game.windowHandle(), game.Image2->geometry().center(),
            [&game]() -> const QWidget* {
                const auto& answers = game.quizState().answers;
                const auto right = std::find_if(answers.begin(), answers.end(), [](const auto& a) { return a.corect != 0; });
                if (right == answers.end()) {
                    std::fprintf(stderr, "question %d has no right answer\n", game.quizState().questionNo);
                    std::exit(1);
                }
                return game.choices[std::size_t(right - answers.begin())];
            },
            std::make_unique<PaintCount>(game.Label2)};
}

Player playerOf(PlainPeer& peer)
{
    peer.startTest();
    paintFrame();
    return {peer.windowHandle(), peer.picture->geometry().center(),
            [&peer]() -> const QWidget* { return peer.choices[std::size_t(peer.rightChoice())]; },
            std::make_unique<PaintCount>(peer.question)};
}

bool exposed(QWidget& window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

// Peak and current resident memory of this process, as the kernel counts them.
std::string residentMemory()
{
    std::ifstream status("/proc/self/status");
    std::string field;
    std::string found;
    while (status >> field)
        if ((field == "VmHWM:" || field == "VmRSS:") && status >> field)
            found += (found.empty() ? "peak " : ", now ") + field + " kB";
    return found;
}

int memoryOfOne(const std::string& side, int steps)
{
    std::unique_ptr<quiz::ClockRandomSource> random;
    std::unique_ptr<ui::Forms> forms;
    std::unique_ptr<PlainPeer> peer;
    Player player;
    // Each side set up as its own program sets itself up.
    if (side == "game") {
        ui::setUpAppearance();
        random = std::make_unique<quiz::ClockRandomSource>();
        forms = std::make_unique<ui::Forms>(*random);
        if (!exposed(forms->Form1))
            return 1;
        player = playerOf(forms->Form1);
    } else if (side == "peer") {
        QFont::insertSubstitution(QStringLiteral("Arial Black"), QStringLiteral("Lato Black"));
        peer = std::make_unique<PlainPeer>();
        if (!exposed(*peer))
            return 1;
        player = playerOf(*peer);
    } else {
        std::fprintf(stderr, "--memory takes game or peer\n");
        return 2;
    }
    player.answerStep(steps);
    std::printf("%s after %d answer steps: %s\n", side.c_str(), steps, residentMemory().c_str());
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QApplication application(argc, argv);
    if (argc > 1 && std::string_view(argv[1]) == "--memory")
        return memoryOfOne(argc > 2 ? argv[2] : "", argc > 3 ? std::atoi(argv[3]) : 400);
    const int steps = argc > 1 ? std::atoi(argv[1]) : 400;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 9;
    ui::setUpAppearance();

    quiz::ClockRandomSource random;
    ui::Forms forms(random);
    PlainPeer peerWindow;
    BareWindow bare;
    if (!exposed(forms.Form1) || !exposed(peerWindow) || !exposed(bare))
        return 1;
    const Player game = playerOf(forms.Form1);
    const Player peer = playerOf(peerWindow);
    const auto bareLabels = bare.findChildren<QLabel*>();
    const PaintCount bareQuestion(*std::find_if(bareLabels.begin(), bareLabels.end(), [](const QLabel* label) { return label->wordWrap(); }));
    const auto bareClick = [&] { click(bare.windowHandle(), QPoint(240, 200)); };

    std::vector<double> gameSteps, peerSteps, gameTurns, peerTurns, bareClicks;
    for (int round = 0; round < rounds; ++round) {
        gameSteps.push_back(game.answerStep(steps));
        peerSteps.push_back(peer.answerStep(steps));
        gameTurns.push_back(game.wholeTurn(steps));
        peerTurns.push_back(peer.wholeTurn(steps));
        bareClicks.push_back(cpuPerStep(steps, [] {}, bareClick, bareQuestion));
    }
    const auto range = [](const std::vector<double>& v) {
        const auto [low, high] = std::minmax_element(v.begin(), v.end());
        return QStringLiteral("%1-%2").arg(*low, 0, 'f', 0).arg(*high, 0, 'f', 0).toStdString();
    };
    std::printf("CPU per step, median (range) of %d rounds of %d, in us:\n"
                "  answer step (the click on the picture): game %.1f (%s), peer %.1f (%s), ratio %.2f\n"
                "  whole turn (choice, move, answer step): game %.1f (%s), peer %.1f (%s), ratio %.2f\n"
                "  bare click %.1f (%s); game's answer step / bare click %.2f\n",
                rounds, steps, median(gameSteps), range(gameSteps).c_str(), median(peerSteps),
                range(peerSteps).c_str(), median(gameSteps) / median(peerSteps), median(gameTurns),
                range(gameTurns).c_str(), median(peerTurns), range(peerTurns).c_str(),
                median(gameTurns) / median(peerTurns), median(bareClicks), range(bareClicks).c_str(),
                median(gameSteps) / median(bareClicks));
}
