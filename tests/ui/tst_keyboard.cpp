// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"

#include "ui/appearance.h"
#include "ui/skinlabel.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include <functional>

namespace {

using Opener = std::function<void(Game&)>;

void pressKey(QWindow* window, Qt::Key key, bool autoRepeat = false, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (key == Qt::Key_Enter)
        modifiers |= Qt::KeypadModifier;
    QTest::sendKeyEvent(QTest::Press, window, key, QString(), modifiers);
    if (autoRepeat) {
        QKeyEvent repeat(QEvent::KeyPress, key, modifiers, QString(), true);
        QCoreApplication::sendEvent(window, &repeat);
    }
    QTest::sendKeyEvent(QTest::Release, window, key, QString(), modifiers);
}

// A test on screen whose first answer is right, with the focus on the given choice.
void startWithFocusOn(Game& game, int choice)
{
    game.choose(game.form1().Incepere1);
    game.form1().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game.form1()));
    game.form1().choices[choice - 1]->setFocus();
    game.log.clear();
}

} // namespace

Q_DECLARE_METATYPE(Opener)
Q_DECLARE_METATYPE(Qt::Key)

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::setUpAppearance(); }
    void keyOnChoiceRunsAnswerStep_data();
    void keyOnChoiceRunsAnswerStep();
    void wrongAnswerByKeyShowsIncorrectWindow();
    void numberKeysCheckAnAnswer_data();
    void numberKeysCheckAnAnswer();
    void numberKeysDoNothingWhenIdle();
    void keysCloseSmallWindows_data();
    void keysCloseSmallWindows();
};

void KeyboardTest::keyOnChoiceRunsAnswerStep_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<int>("questionNo");
    QTest::addRow("return") << Qt::Key_Return << false << 2;
    QTest::addRow("keypad_enter") << Qt::Key_Enter << false << 2;
    // Holding the key answers once, not one question per repeat.
    QTest::addRow("held_return") << Qt::Key_Return << true << 2;
    QTest::addRow("escape") << Qt::Key_Escape << false << 1;
    QTest::addRow("space_checks_only") << Qt::Key_Space << false << 1;
}

// The keys run the answer step alone: the picture's looks belong to the pointer.
void KeyboardTest::keyOnChoiceRunsAnswerStep()
{
    QFETCH(Qt::Key, key);
    QFETCH(bool, autoRepeat);
    QFETCH(int, questionNo);
    Game game;
    startWithFocusOn(game, 1);
    pressKey(game.window(), key, autoRepeat);
    QCOMPARE(game.form1().quizState().questionNo, questionNo);
    QCOMPARE(game.form1().Label1->text(), questionNo == 2 ? QStringLiteral("100%") : QStringLiteral("0%"));
    QCOMPARE(game.log, QStringList{});
}

void KeyboardTest::wrongAnswerByKeyShowsIncorrectWindow()
{
    Game game;
    startWithFocusOn(game, 3);
    QTest::keyClick(game.window(), Qt::Key_Space);
    QCOMPARE(game.form1().checkedChoice(), 3);
    pressKey(game.window(), Qt::Key_Return);
    QCOMPARE(game.log, QStringList{"Form2: Raspunsul corect este \"Noe\" . Vezi: Geneza 6:14. (score 0%)"});
    QCOMPARE(game.form1().quizState().questionNo, 2);
}

void KeyboardTest::numberKeysCheckAnAnswer_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<int>("checked");
    // The first answer is the right one; Return then answers with the choice checked.
    QTest::addRow("two") << 1 << Qt::Key_2 << false << 2;
    QTest::addRow("keypad_three") << 1 << Qt::Key_3 << true << 3;
    QTest::addRow("one") << 3 << Qt::Key_1 << false << 1;
    QTest::addRow("keypad_one") << 2 << Qt::Key_1 << true << 1;
    QTest::addRow("four_is_no_answer") << 2 << Qt::Key_4 << false << 2;
    QTest::addRow("zero_is_no_answer") << 3 << Qt::Key_0 << true << 3;
}

void KeyboardTest::numberKeysCheckAnAnswer()
{
    QFETCH(int, from);
    QFETCH(Qt::Key, key);
    QFETCH(bool, keypad);
    QFETCH(int, checked);
    Game game;
    startWithFocusOn(game, from);
    game.form1().choices[from - 1]->setChecked(true);
    pressKey(game.window(), key, false, keypad ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(game.form1().checkedChoice(), checked);
    QCOMPARE(game.log, QStringList{});
    pressKey(game.window(), Qt::Key_Return);
    QCOMPARE(game.form1().quizState().questionNo, 2);
    QCOMPARE(game.form1().Label1->text(), checked == 1 ? QStringLiteral("100%") : QStringLiteral("0%"));
}

void KeyboardTest::numberKeysDoNothingWhenIdle()
{
    Game game;
    game.form1().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&game.form1()));
    for (const Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_3})
        pressKey(game.window(), key);
    pressKey(game.window(), Qt::Key_Return);
    QCOMPARE(visibleControls(game.form1()), (QStringList{"Image1", "SpeedButton1", "SpeedButton2"}));
    QCOMPARE(game.form1().checkedChoice(), 0);
    QCOMPARE(game.form1().quizState().questionNo, 0);
    QCOMPARE(game.log, QStringList{});
}

void KeyboardTest::keysCloseSmallWindows_data()
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<bool>("closes");
    const std::pair<const char*, Opener> windows[] = {
        {"incorrect_answer", [](Game& g) {
             g.choose(g.form1().Incepere1);
             g.form1().choices[1]->setChecked(true);
             g.leftClickAt(Game::overImage2);
         }},
        {"help", [](Game& g) { g.leftClickAt(QPoint(448, 14)); }},
        {"about", [](Game& g) { g.choose(g.form1().Despre1); }},
    };
    const std::tuple<const char*, Qt::Key, bool, bool> keys[] = {
        {"return", Qt::Key_Return, false, true}, {"enter", Qt::Key_Enter, false, true},
        {"space", Qt::Key_Space, false, true},   {"escape", Qt::Key_Escape, false, true},
        {"held_return", Qt::Key_Return, true, true}, {"letter", Qt::Key_A, false, false},
    };
    for (const auto& [window, open] : windows)
        for (const auto& [name, key, autoRepeat, closes] : keys)
            QTest::addRow("%s_%s", window, name) << open << key << autoRepeat << closes;
}

void KeyboardTest::keysCloseSmallWindows()
{
    QFETCH(Opener, open);
    QFETCH(Qt::Key, key);
    QFETCH(bool, autoRepeat);
    QFETCH(bool, closes);
    Game game;
    bool shownBefore = false;
    bool shownAfter = true;
    game.whileShown = [&](QWidget& window) {
        shownBefore = window.isVisible();
        if (autoRepeat) {
            // Only the repeats of a key pressed elsewhere arrive: they must not close it.
            QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
            QCoreApplication::sendEvent(window.windowHandle(), &repeat);
            QVERIFY(window.isVisible());
        }
        pressKey(window.windowHandle(), key);
        shownAfter = window.isVisible();
    };
    open(game);
    QVERIFY(shownBefore);
    QCOMPARE(shownAfter, !closes);
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
