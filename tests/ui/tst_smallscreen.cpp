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

// The small windows keep their place beside the main window, on the screen or not.
void SmallScreenTest::mainWindowStartsWhollyOnTheScreen()
{
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 640, 400));
    Game game;
    QCOMPARE(game.form1().geometry(), QRect(160, 70, 480, 330));
    game.choose(game.form1().Despre1);
    QCOMPARE(game.shownAt, QPoint(167, 100));
}

QTEST_MAIN(SmallScreenTest)
#include "tst_smallscreen.moc"
