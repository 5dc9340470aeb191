// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on the Windows platform itself, as the system sees them: their native places,
// the drag strips answering the system's hit test, the error box. A move by the system with a
// real pointer is tried by the installer test, which drives the X server's pointer.
#include "game.h"

#include "ui/appearance.h"
#include "ui/skindialog.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QWindow>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

HWND nativeOf(const QWidget& window)
{
    return reinterpret_cast<HWND>(window.winId());
}

QRect nativeRect(const QWidget& window)
{
    RECT r;
    GetWindowRect(nativeOf(window), &r);
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

// The hit test, as the system asks it, for the pointer at `at` in the window's client coordinates.
LRESULT hitTestAt(const QWidget& window, QPoint at)
{
    const QPoint onScreen = nativeRect(window).topLeft() + at;
    SetCursorPos(onScreen.x(), onScreen.y());
    return SendMessageW(nativeOf(window), WM_NCHITTEST, 0, MAKELPARAM(onScreen.x(), onScreen.y()));
}

constexpr QPoint mainAt{330, 132};

} // namespace

class WindowsDesktopTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::setUpAppearance(); }
    void mainWindowStandsWhereItBelongs();
    void mainStripAnswersHitTest_data();
    void mainStripAnswersHitTest();
    void helpStripAnswersHitTestAcrossItsWidth_data();
    void helpStripAnswersHitTestAcrossItsWidth();
    void smallWindowsFollowMovedMainWindow();
    void smallWindowsStayWhollyOnTheScreen_data();
    void smallWindowsStayWhollyOnTheScreen();
    void errorBoxIsASystemWindowWithTheTitle();
};

void WindowsDesktopTest::mainWindowStandsWhereItBelongs()
{
    Game game;
    QCOMPARE(nativeRect(game.form1()), QRect(mainAt, QSize(480, 330)));
    // A frameless window: no caption or border of the system's own.
    QCOMPARE(GetWindowLongW(nativeOf(game.form1()), GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME), 0);
}

void WindowsDesktopTest::mainStripAnswersHitTest_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("answer");
    QTest::addRow("last_row_and_column_of_strip") << QPoint(429, 24) << int(HTCAPTION);
    QTest::addRow("top_left_corner") << QPoint(0, 0) << int(HTCAPTION);
    QTest::addRow("first_column_left_out") << QPoint(430, 10) << int(HTCLIENT);
    QTest::addRow("help_button") << QPoint(455, 10) << int(HTCLIENT);
    QTest::addRow("close_button") << QPoint(460, 10) << int(HTCLIENT);
    QTest::addRow("first_row_below_strip") << QPoint(100, 25) << int(HTCLIENT);
}

void WindowsDesktopTest::mainStripAnswersHitTest()
{
    QFETCH(QPoint, at);
    QFETCH(int, answer);
    Game game;
    QCOMPARE(int(hitTestAt(game.form1(), at)), answer);
}

void WindowsDesktopTest::helpStripAnswersHitTestAcrossItsWidth_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("answer");
    QTest::addRow("left_edge") << QPoint(0, 24) << int(HTCAPTION);
    QTest::addRow("right_edge") << QPoint(299, 24) << int(HTCAPTION);
    QTest::addRow("first_row_below") << QPoint(150, 25) << int(HTCLIENT);
}

void WindowsDesktopTest::helpStripAnswersHitTestAcrossItsWidth()
{
    QFETCH(QPoint, at);
    QFETCH(int, answer);
    Game game;
    int got = -1;
    game.whileShown = [&](QWidget& window) { got = int(hitTestAt(window, at)); };
    game.leftClickAt(QPoint(448, 14));
    QCOMPARE(game.log, QStringList{"Form3"});
    QCOMPARE(got, answer);
}

void WindowsDesktopTest::smallWindowsFollowMovedMainWindow()
{
    Game game;
    SetWindowPos(nativeOf(game.form1()), nullptr, 100, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    QTRY_COMPARE(game.form1().pos(), QPoint(100, 40));
    QRect help;
    game.whileShown = [&](QWidget& window) { help = nativeRect(window); };
    game.leftClickAt(QPoint(448, 14));
    QCOMPARE(game.log, QStringList{"Form3"});
    QCOMPARE(help, QRect(QPoint(107, 70), QSize(300, 350)));
}

void WindowsDesktopTest::smallWindowsStayWhollyOnTheScreen_data()
{
    QTest::addColumn<bool>("incorrect");
    QTest::addColumn<QPoint>("fromScreenEnd");
    QTest::addColumn<QSize>("size");
    // The main window's bottom right corner on the screen's: Form2 at (40, 250) would reach 40
    // pixels below the screen, Form3 at (7, 30) 50; each keeps its left and rises that far.
    QTest::addRow("incorrect_answer") << true << QPoint(440, 120) << QSize(414, 120);
    QTest::addRow("help") << false << QPoint(473, 350) << QSize(300, 350);
}

void WindowsDesktopTest::smallWindowsStayWhollyOnTheScreen()
{
    QFETCH(bool, incorrect);
    QFETCH(QPoint, fromScreenEnd);
    QFETCH(QSize, size);
    Game game;
    const QRect available = game.form1().screen()->availableGeometry();
    const QPoint end = available.bottomRight() + QPoint(1, 1);
    SetWindowPos(nativeOf(game.form1()), nullptr, end.x() - 480, end.y() - 330, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    QTRY_COMPARE(game.form1().pos(), end - QPoint(480, 330));
    QRect shown;
    game.whileShown = [&](QWidget& window) { shown = nativeRect(window); };
    if (incorrect) {
        game.choose(game.form1().Incepere1);
        game.leftClickAt(QPoint(30, 219));
        game.leftClickAt(Game::overImage2);
    } else {
        game.leftClickAt(QPoint(448, 14));
    }
    QCOMPARE(game.log.filter(incorrect ? "Form2" : "Form3").size(), 1);
    QCOMPARE(shown, QRect(end - fromScreenEnd, size));
}

// The failure of a missing picture, in the box of the system's windows: its caption is the
// application title, its icon the error icon.
void WindowsDesktopTest::errorBoxIsASystemWindowWithTheTitle()
{
    Game game;
    game.folder.remove(QStringLiteral("back2.bmp"));
    // Read while the box is up, ahead of the fixture's closing of it.
    QString caption;
    QTimer watcher;
    watcher.setInterval(0);
    connect(&watcher, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
            wchar_t text[256] = {};
            GetWindowTextW(nativeOf(*box), text, 256);
            caption = QString::fromWCharArray(text);
        }
    });
    watcher.start();
    game.choose(game.form1().Incepere1);
    QCOMPARE(caption, QGuiApplication::applicationDisplayName());
    QCOMPARE(game.boxIcon, int(QMessageBox::Critical));
    QCOMPARE(game.log, QStringList{missingFileBox(game.folder, "back2.bmp")});
}

QTEST_MAIN(WindowsDesktopTest)
#include "tst_windowsdesktop.moc"
