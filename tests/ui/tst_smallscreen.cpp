// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"

#include "ui/appearance.h"
#include "ui/screenfit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

// Run from ctest on one offscreen screen of 640 x 400 (smallscreen.json).
class SmallScreenTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::setUpAppearance(); }
    void placedOnScreen_data();
    void placedOnScreen();
    void mainWindowStartsWhollyOnTheScreen();
    void smallWindowsStayWhollyOnTheScreen_data();
    void smallWindowsStayWhollyOnTheScreen();
};

void SmallScreenTest::placedOnScreen_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("placed");
    QTest::addRow("fits_at_its_place") << QRect(0, 0, 1024, 768) << QPoint(330, 132);
    QTest::addRow("fits_exactly") << QRect(0, 0, 810, 462) << QPoint(330, 132);
    QTest::addRow("640x480_right_part_off") << QRect(0, 0, 640, 480) << QPoint(160, 132);
    QTest::addRow("1920x1080_at_250_percent") << QRect(0, 0, 768, 432) << QPoint(288, 102);
    QTest::addRow("320x200_smaller_than_the_window") << QRect(0, 0, 320, 200) << QPoint(0, 0);
    QTest::addRow("taskbar_on_the_left_and_top") << QRect(60, 40, 580, 440) << QPoint(160, 132);
    QTest::addRow("screen_right_of_another") << QRect(1024, 0, 640, 480) << QPoint(1024, 132);
    QTest::addRow("narrower_only") << QRect(0, 0, 400, 768) << QPoint(0, 132);
}

void SmallScreenTest::placedOnScreen()
{
    QFETCH(QRect, available);
    QFETCH(QPoint, placed);
    QCOMPARE(ui::placedOnScreen(QPoint(330, 132), QSize(480, 330), available), placed);
}

void SmallScreenTest::mainWindowStartsWhollyOnTheScreen()
{
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 640, 400));
    Game game;
    QCOMPARE(game.form1().geometry(), QRect(160, 70, 480, 330));
}

// A modal window off the screen froze the game for a player with a mouse. Form2 is 414 x 120
// at (40, 250) from the main window, Form3 and Form4 300 x 350 at (7, 30).
void SmallScreenTest::smallWindowsStayWhollyOnTheScreen_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QPoint>("mainAt");
    QTest::addColumn<QPoint>("shownAt");
    QTest::addRow("help_fits_at_its_offset") << "Form3" << QPoint(0, 0) << QPoint(7, 30);
    QTest::addRow("help_at_the_first_place_would_overhang_the_bottom") << "Form3" << QPoint(160, 70) << QPoint(167, 50);
    QTest::addRow("about_past_the_right_edge") << "Form4" << QPoint(400, 0) << QPoint(340, 30);
    QTest::addRow("about_main_dragged_up_and_left") << "Form4" << QPoint(-200, -20) << QPoint(0, 10);
    QTest::addRow("incorrect_fits_at_its_offset") << "Form2" << QPoint(0, 0) << QPoint(40, 250);
    QTest::addRow("incorrect_main_dragged_to_the_bottom_right") << "Form2" << QPoint(500, 375) << QPoint(226, 280);
}

void SmallScreenTest::smallWindowsStayWhollyOnTheScreen()
{
    QFETCH(QString, window);
    QFETCH(QPoint, mainAt);
    QFETCH(QPoint, shownAt);
    Game game;
    game.form1().move(mainAt);
    QTRY_COMPARE(game.form1().pos(), mainAt);
    if (window == u"Form2") {
        game.choose(game.form1().Incepere1);
        game.leftClickAt(QPoint(30, 219));
        game.leftClickAt(Game::overImage2);
    } else if (window == u"Form3") {
        game.leftClickAt(QPoint(448, 14));
    } else {
        game.choose(game.form1().Despre1);
    }
    QCOMPARE(game.log.filter(window).size(), 1);
    QCOMPARE(game.shownAt, shownAt);
}

QTEST_MAIN(SmallScreenTest)
#include "tst_smallscreen.moc"
