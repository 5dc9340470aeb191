// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"

#include "ui/appearance.h"
#include "ui/picture.h"

#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include <functional>

namespace {

using Script = std::function<void(Game&)>;

constexpr QPoint insideImage2 = Game::overImage2 + QPoint(20, 5);
constexpr QPoint inStrip{100, 10};
constexpr QPoint overHelpButton{448, 14};
constexpr QPoint overChoice3{100, 245};

void press(Game& g, Qt::MouseButton b, QPoint p) { QTest::mousePress(g.window(), b, {}, p); }
void release(Game& g, Qt::MouseButton b, QPoint p) { QTest::mouseRelease(g.window(), b, {}, p); }

} // namespace

Q_DECLARE_METATYPE(Script)

class NextButtonTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::setUpAppearance(); }
    void looksFollowPointerAndButtons_data();
    void looksFollowPointerAndButtons();
    void failedLooks_data();
    void failedLooks();
    void hiddenPictureStillTakesNormalLook();
};

void NextButtonTest::looksFollowPointerAndButtons_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<QStringList>("looks");
    QTest::addColumn<int>("questionNo");
    QTest::addColumn<bool>("menuOpen");

    QTest::addRow("enter_move_leave") << Script([](Game& g) {
        g.moveTo(Game::overImage2);
        g.moveTo(insideImage2);
        g.moveTo(Game::overBackground);
    }) << QStringList{"b2.bmp", "b1.bmp"} << 1 << false;
    QTest::addRow("click_answers_then_highlights") << Script([](Game& g) {
        g.leftClickAt(Game::overImage2);
        g.moveTo(overChoice3);
    }) << QStringList{"b2.bmp", "b3.bmp", "b2.bmp", "b1.bmp"} << 2 << false;
    // With the left button held every move is one over the picture.
    QTest::addRow("drag_off_and_release_outside") << Script([](Game& g) {
        press(g, Qt::LeftButton, Game::overImage2);
        g.moveTo(Game::overBackground);
        g.moveTo(inStrip);
        release(g, Qt::LeftButton, Game::overBackground);
    }) << QStringList{"b2.bmp", "b3.bmp", "b2.bmp"} << 1 << false;
    QTest::addRow("double_click_answers_once") << Script([](Game& g) {
        QTest::mouseDClick(g.window(), Qt::LeftButton, {}, Game::overImage2);
    }) << QStringList{"b2.bmp", "b3.bmp", "b2.bmp", "b3.bmp", "b2.bmp"} << 2 << false;
    QTest::addRow("right_click_looks_then_menu") << Script([](Game& g) {
        g.rightClickAt(Game::overImage2);
    }) << QStringList{"b2.bmp", "b3.bmp", "b2.bmp"} << 1 << true;
    QTest::addRow("middle_click") << Script([](Game& g) {
        QTest::mouseClick(g.window(), Qt::MiddleButton, {}, Game::overImage2);
    }) << QStringList{"b2.bmp", "b3.bmp", "b2.bmp"} << 1 << false;
    // No hold: the move to the background with the right button down is the background's.
    QTest::addRow("right_release_over_background") << Script([](Game& g) {
        press(g, Qt::RightButton, Game::overImage2);
        release(g, Qt::RightButton, Game::overBackground);
    }) << QStringList{"b2.bmp", "b3.bmp", "b1.bmp"} << 1 << true;
#ifndef Q_OS_WIN
    // On Windows the band is the system's caption, and the pointer there no control's.
    QTest::addRow("right_release_in_strip_keeps_pressed_look") << Script([](Game& g) {
        press(g, Qt::RightButton, Game::overImage2);
        release(g, Qt::RightButton, inStrip);
    }) << QStringList{"b2.bmp", "b3.bmp"} << 1 << false;
#endif
    QTest::addRow("highlight_stays_over_help_button") << Script([](Game& g) {
        g.moveTo(Game::overImage2);
        g.moveTo(overHelpButton);
    }) << QStringList{"b2.bmp"} << 1 << false;
#ifndef Q_OS_WIN
    QTest::addRow("highlight_stays_through_strip") << Script([](Game& g) {
        g.moveTo(Game::overImage2);
        g.moveTo(inStrip);
    }) << QStringList{"b2.bmp"} << 1 << false;
#endif
}

void NextButtonTest::looksFollowPointerAndButtons()
{
    QFETCH(Script, script);
    QFETCH(QStringList, looks);
    QFETCH(int, questionNo);
    QFETCH(bool, menuOpen);
    Game game;
    game.choose(game.form1().Incepere1);
    game.moveTo(Game::overBackground);
    game.log.clear();
    script(game);
    QCOMPARE(game.log, looks);
    QCOMPARE(game.form1().quizState().questionNo, questionNo);
    QCOMPARE(game.form1().PopupMenu1->isVisible(), menuOpen);
}

void NextButtonTest::failedLooks_data()
{
    QTest::addColumn<QString>("missing");
    QTest::addColumn<Script>("script");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<bool>("nextHot");
    QTest::addColumn<int>("questionNo");

    // The flag follows a successful load only, so every move tries again.
    QTest::addRow("missing_highlight") << "b2.bmp" << Script([](Game& g) {
        g.moveTo(Game::overImage2);
        g.moveTo(insideImage2);
    }) << QStringList{"b2.bmp", "b2.bmp"} << false << 1;
    // The box releases the hold as if the button went up outside: no answer step.
    QTest::addRow("missing_pressed_look") << "b3.bmp" << Script([](Game& g) {
        g.moveTo(Game::overImage2);
        g.leftClickAt(Game::overImage2);
    }) << QStringList{"b2.bmp", "b2.bmp", "b3.bmp"} << true << 1;
    QTest::addRow("answer_step_fails_pressed_look_stays") << "u.zol" << Script([](Game& g) {
        g.leftClickAt(Game::overImage2);
    }) << QStringList{"b2.bmp", "b3.bmp", "File not found."} << true << 2;
}

// Rows name the files loaded or failed; a box line stands for its failure.
void NextButtonTest::failedLooks()
{
    QFETCH(QString, missing);
    QFETCH(Script, script);
    QFETCH(QStringList, log);
    QFETCH(bool, nextHot);
    QFETCH(int, questionNo);
    Game game;
    game.choose(game.form1().Incepere1);
    game.moveTo(Game::overBackground);
    game.log.clear();
    game.folder.remove(missing);
    script(game);

    QStringList expected;
    for (const QString& entry : log) {
        if (entry == missing)
            expected << missingFileBox(game.folder, entry);
        else if (!entry.endsWith(QStringLiteral(".bmp")))
            expected << QStringLiteral("box: ") + entry;
        else
            expected << entry;
    }
    QCOMPARE(game.log, expected);
    QCOMPARE(game.form1().nextHot, nextHot);
    QCOMPARE(game.form1().quizState().questionNo, questionNo);
}

// Ending a test from the keyboard's menu leaves the flag set; the background then still
// loads the normal look into the hidden picture.
void NextButtonTest::hiddenPictureStillTakesNormalLook()
{
    Game game;
    auto& form = game.form1();
    game.choose(form.Incepere1);
    game.moveTo(Game::overImage2);
    game.log.clear();
    QTest::keyClick(game.window(), Qt::Key_Menu);
    QTest::mouseClick(form.PopupMenu1->windowHandle(), Qt::LeftButton, {},
                      form.PopupMenu1->actionGeometry(form.Terminare1).center());
    QVERIFY(form.Image2->isHidden());
    game.moveTo(insideImage2);
    game.moveTo(Game::overBackground);
    QCOMPARE(game.log, (QStringList{"back_prima.bmp", "b1.bmp"}));
}

QTEST_MAIN(NextButtonTest)
#include "tst_nextbutton.moc"
