// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"

#include "ui/appearance.h"
#include "ui/skinlabel.h"

#include <QFile>
#include <QRadioButton>
#include <QTest>

#include <fstream>
#include <random>
#include <unistd.h>

namespace {

constexpr int steps = 100000;
// Resident memory may settle during the first steps (caches, the allocator's pools);
// from here on it must stay flat.
constexpr int settledAt = 1000;
// A few bytes lost per step would add up to more than this over the run.
constexpr long allowedGrowth = 1024 * 1024;

long residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

// The index of a choice whose flag judges as wanted, the first one if there is none.
int choiceJudged(const quiz::Answers& answers, bool right)
{
    for (int i = 0; i < 3; ++i)
        if ((answers[i].corect != 0) == right)
            return i;
    return 0;
}

} // namespace

class LongRunTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::setUpAppearance(); }
    void memoryStaysFlatOverManyAnswers();
};

// Every step goes through the real window: a click on a choice, then on the picture;
// every other answer is wrong and its window is closed with its own button.
void LongRunTest::memoryStaysFlatOverManyAnswers()
{
    Game game;
    auto& form = game.form1();
    game.closeModalsAtOnce();
    // Drawn before it is closed, as a player would see it.
    game.whileShown = [](QWidget& window) {
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the incorrect-answer window was never shown");
    };
    game.folder.remove(QStringLiteral("u.zol"));
    QVERIFY(QFile::copy(QStringLiteral(TIVELMAR_DATA_DIR "/u.zol"), game.folder.path(QStringLiteral("u.zol"))));

    // Real blocks of every length, drawn and shuffled in a repeatable order.
    std::mt19937 numbers(8);
    const auto queueDraw = [&] {
        game.random.queued.push_back(int(numbers() % 192));
        for (int i = 0; i < 6; ++i)
            game.random.queued.push_back(int(numbers() % 10));
    };
    queueDraw();
    game.choose(form.Incepere1);
    QCOMPARE(form.quizState().questionNo, 1);

    long settled = 0;
    long highest = 0;
    for (int step = 1; step <= steps; ++step) {
        const bool right = step % 2 == 1;
        const QRadioButton* choice = form.choices[choiceJudged(form.quizState().answers, right)];
        const QString scoreBefore = form.Label1->text();
        game.log.clear();
        queueDraw();
        // On its circle: a click beside a short caption does not check the choice.
        game.leftClickAt(choice->geometry().topLeft() + QPoint(6, 12));
        game.leftClickAt(Game::overImage2);
        QCoreApplication::processEvents();
        // Over the choice the picture leaves its highlight, over the picture it takes it again.
        QStringList looks{"b1.bmp", "b2.bmp", "b3.bmp"};
        if (step == 1)
            looks.removeFirst();
        if (!right)
            looks << QStringLiteral("Form2: %1 (score %2)").arg(form.Label3->text(), scoreBefore);
        looks << QStringLiteral("b2.bmp");
        if (game.log != looks)
            QFAIL(qPrintable(QStringLiteral("step %1 logged %2").arg(step).arg(game.log.join(u'|'))));
        if (step < settledAt)
            continue;
        const long resident = residentBytes();
        if (step == settledAt)
            settled = resident;
        highest = std::max(highest, resident);
        if (step == settledAt || step == 10000 || step == 50000 || step == steps)
            qInfo("resident memory at step %d: %ld KiB", step, resident / 1024);
    }
    QCOMPARE(form.quizState().questionNo, steps + 1);
    QCOMPARE(form.quizState().correctCount, steps / 2);
    QVERIFY2(highest - settled <= allowedGrowth,
             qPrintable(QStringLiteral("grew by %1 KiB after step %2").arg((highest - settled) / 1024).arg(settledAt)));
}

QTEST_MAIN(LongRunTest)
#include "tst_longrun.moc"
