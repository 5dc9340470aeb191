// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"

#include "ui/appearance.h"
#include "ui/skindialog.h"

#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include <functional>

namespace {

using Opener = std::function<void(Game&)>;

// Presses the left button at `at`, drags by `by` and lets go. QTest places events by the
// window's current position: once the window follows the pointer, the pointer's last
// screen position is at `at` again.
void drag(QWindow* window, QPoint at, QPoint by)
{
    const QPoint start = window->position();
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    QTest::mouseMove(window, at + by);
    QTest::mouseRelease(window, Qt::LeftButton, {}, window->position() == start ? at + by : at);
}

constexpr QPoint mainAt{330, 132};

} // namespace

Q_DECLARE_METATYPE(Opener)

class WindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::setUpAppearance(); }
    void mainStripMovesWindow_data();
    void mainStripMovesWindow();
    void closeButtonInStripCorner();
    void smallWindowsFollowMainWindow_data();
    void smallWindowsFollowMainWindow();
    void smallWindowsAreTransientForMainWindow_data() { smallWindowsFollowMainWindow_data(); }
    void smallWindowsAreTransientForMainWindow();
    void helpStripSpansWholeWidth_data();
    void helpStripSpansWholeWidth();
    void dragEndsWhenAModalWindowTakesTheMouse();
};

// On Windows the system moves the window through the band's hit test: windows.ui.desktop.
void WindowsTest::mainStripMovesWindow_data()
{
#ifdef Q_OS_WIN
    QSKIP("the system moves the window through the band's hit test");
#endif
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("moves");
    QTest::addRow("last_row_and_column_of_strip") << QPoint(429, 24) << true;
    QTest::addRow("top_row_left_edge") << QPoint(0, 1) << true;
    QTest::addRow("first_column_left_out") << QPoint(430, 10) << false;
    QTest::addRow("help_button") << QPoint(455, 10) << false;
    QTest::addRow("first_row_below_strip") << QPoint(100, 25) << false;
}

void WindowsTest::mainStripMovesWindow()
{
    QFETCH(QPoint, at);
    QFETCH(bool, moves);
    Game game;
    drag(game.window(), at, QPoint(30, 20));
    QCOMPARE(game.form1().pos(), moves ? mainAt + QPoint(30, 20) : mainAt);
    QVERIFY(game.log.isEmpty());
}

void WindowsTest::closeButtonInStripCorner()
{
    Game game;
    game.leftClickAt(QPoint(460, 10));
    QVERIFY(!game.form1().isVisible());
}

void WindowsTest::smallWindowsFollowMainWindow_data()
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QPoint>("offset");
    QTest::addRow("incorrect_answer") << Opener([](Game& g) {
        g.choose(g.form1().Incepere1);
        g.leftClickAt(QPoint(30, 219));
        g.leftClickAt(Game::overImage2);
    }) << "Form2" << QPoint(40, 250);
    QTest::addRow("help") << Opener([](Game& g) { g.leftClickAt(QPoint(448, 14)); }) << "Form3" << QPoint(7, 30);
    QTest::addRow("about") << Opener([](Game& g) { g.choose(g.form1().Despre1); }) << "Form4" << QPoint(7, 30);
}

void WindowsTest::smallWindowsFollowMainWindow()
{
    QFETCH(Opener, open);
    QFETCH(QString, shown);
    QFETCH(QPoint, offset);
    Game game;
    game.form1().move(mainAt + QPoint(-300, 50));
    QTRY_COMPARE(game.form1().pos(), mainAt + QPoint(-300, 50));
    game.log.clear();
    open(game);
    QVERIFY(!game.log.isEmpty());
    QVERIFY(game.log.filter(shown).size() == 1);
    QCOMPARE(game.shownAt, game.form1().pos() + offset);
}

// Where windows cannot place themselves (Wayland), this keeps them over the main window.
void WindowsTest::smallWindowsAreTransientForMainWindow()
{
    QFETCH(Opener, open);
    Game game;
    const QWindow* parent = nullptr;
    game.whileShown = [&](QWidget& window) { parent = window.windowHandle()->transientParent(); };
    open(game);
    QCOMPARE(parent, game.window());
}

void WindowsTest::helpStripSpansWholeWidth_data()
{
#ifdef Q_OS_WIN
    QSKIP("the system moves the window through the band's hit test");
#endif
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("moves");
    QTest::addRow("left_edge") << QPoint(0, 24) << true;
    QTest::addRow("middle") << QPoint(150, 0) << true;
    QTest::addRow("right_edge") << QPoint(299, 24) << true;
    QTest::addRow("first_row_below") << QPoint(150, 25) << false;
}

void WindowsTest::helpStripSpansWholeWidth()
{
    QFETCH(QPoint, at);
    QFETCH(bool, moves);
    Game game;
    QPoint moved;
    game.whileShown = [&](QWidget& window) {
        const QPoint before = window.pos();
        drag(window.windowHandle(), at, QPoint(12, 8));
        moved = window.pos() - before;
    };
    game.leftClickAt(QPoint(448, 14));
    QCOMPARE(game.log, QStringList{"Form3"});
    QCOMPARE(moved, moves ? QPoint(12, 8) : QPoint());
}

// Return pressed during a drag opens the incorrect-answer window, which gets the release. The
// main window then followed the pointer with no button down and swallowed the next click.
void WindowsTest::dragEndsWhenAModalWindowTakesTheMouse()
{
    Game game;
    game.choose(game.form1().Incepere1);
    game.leftClickAt(QPoint(30, 219));
    QTest::mousePress(game.window(), Qt::LeftButton, {}, QPoint(100, 10));
    game.whileShown = [&](QWidget&) { QTest::mouseRelease(game.window(), Qt::LeftButton, {}, QPoint(100, 10)); };
    QTest::keyClick(game.form1().choices[1], Qt::Key_Return);
    QCOMPARE(game.log.filter("Form2").size(), 1);
    game.whileShown = nullptr;
    game.log.clear();

    const QPoint before = game.form1().pos();
    QTest::mouseMove(game.window(), QPoint(200, 100));
    QCOMPARE(game.form1().pos(), before);
    game.leftClickAt(QPoint(448, 14));
    QCOMPARE(game.log, QStringList{"Form3"});
}

QTEST_MAIN(WindowsTest)
#include "tst_windows.moc"
