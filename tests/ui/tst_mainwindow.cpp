// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"

#include "ui/appearance.h"
#include "ui/flatbutton.h"
#include "ui/picture.h"
#include "ui/radiomenu.h"
#include "ui/shownpart.h"
#include "ui/skinlabel.h"

#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

const QStringList idleControls{"Image1", "SpeedButton1", "SpeedButton2"};
const QStringList testControls{"Image1",       "Label2", "Label1",       "SpeedButton1", "SpeedButton2",
                               "Image2",       "RadioButton1", "RadioButton2", "RadioButton3"};
const QString idleMenu = QStringLiteral("Incepere+ Terminare- Dificultate+ (Usor)");
const QString testMenu = QStringLiteral("Incepere- Terminare+ Dificultate- (Usor)");

QStringList choiceCaptions(const ui::TForm1& form)
{
    QStringList captions;
    for (const QRadioButton* choice : form.choices)
        captions << choice->text();
    return captions;
}

void clickChoice(Game& game, int choice)
{
    const QRadioButton* button = game.form1().choices[choice - 1];
    game.leftClickAt(button->geometry().topLeft() + QPoint(6, 12));
}

} // namespace

using WidgetOf = std::function<QWidget*(ui::Forms&)>;
Q_DECLARE_METATYPE(WidgetOf)

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::setUpAppearance(); }
    void idleAfterStartUp();
    void startAndEndTest();
    void difficultyChoosesBank_data();
    void difficultyChoosesBank();
    void answersAreJudgedAndScored();
    void bankTextIsDecodedForDisplay();
    void monstrousBankShowsItsQuestionAndFailsPastTheCeiling();
    void missingTestBackgroundStopsStartAfterThirdStep();
    void missingBankStopsStartAfterScreenSwitched();
    void missingTitleBackgroundKeepsTestPicture();
    void failureBoxLooks();
    void menuOpensOnRightRelease_data();
    void menuOpensOnRightRelease();
    void contextMenuKeyOpensMenuAtTopLeft();
    void menuEntryChosenWithRightButton();
    void exitClosesDuringTest();
    void controlsStackAsDesigned_data();
    void controlsStackAsDesigned();
    void fontsResolveToFreeFamilies_data();
    void fontsResolveToFreeFamilies();
    void ampersandMarksMnemonic();
};

void MainWindowTest::idleAfterStartUp()
{
    Game game;
    QCOMPARE(visibleControls(game.form1()), idleControls);
    QCOMPARE(menuState(game.form1()), idleMenu);
    QVERIFY(!game.form1().nextHot);
    QCOMPARE(game.form1().geometry(), QRect(330, 132, 480, 330));
    QVERIFY(game.form1().windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(game.log.isEmpty());
}

void MainWindowTest::startAndEndTest()
{
    Game game;
    auto& form = game.form1();
    game.choose(form.Incepere1);
    QCOMPARE(game.log, QStringList{"back2.bmp"});
    QCOMPARE(visibleControls(form), testControls);
    QCOMPARE(menuState(form), testMenu);
    QCOMPARE(form.Label2->text(), QStringLiteral("1. Intrebarea 1  "));
    QCOMPARE(choiceCaptions(form), (QStringList{"Noe", "Avraam", "Moise"}));
    QCOMPARE(form.checkedChoice(), 1);
    QCOMPARE(form.Label1->text(), QStringLiteral("0%"));

    clickChoice(game, 2);
    game.leftClickAt(Game::overImage2);
    QCOMPARE(form.Label1->text(), QStringLiteral("0%"));
    QVERIFY(form.Label2->text().startsWith(QStringLiteral("2. ")));

    game.log.clear();
    game.choose(form.Terminare1);
    // The pointer left the highlighted picture for the background to open the menu.
    QCOMPARE(game.log, (QStringList{"b1.bmp", "back_prima.bmp"}));
    QCOMPARE(visibleControls(form), idleControls);
    QCOMPARE(menuState(form), idleMenu);

    game.choose(form.Incepere1);
    QCOMPARE(form.Label2->text(), QStringLiteral("1. Intrebarea 1  "));
    QCOMPARE(form.Label1->text(), QStringLiteral("0%"));
    QCOMPARE(form.quizState().correctCount, 0);
}

void MainWindowTest::difficultyChoosesBank_data()
{
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("bankSize");
    QTest::addRow("easy_at_start") << QStringList{} << "Usor" << "u.zol" << 192;
    QTest::addRow("medium") << QStringList{"Mediu"} << "Mediu" << "m.zol" << 506;
    QTest::addRow("hard") << QStringList{"Greu"} << "Greu" << "g.zol" << 303;
    QTest::addRow("hard_then_easy") << QStringList{"Greu", "Usor"} << "Usor" << "u.zol" << 192;
    QTest::addRow("checked_item_chosen_again") << QStringList{"Mediu", "Mediu"} << "Mediu" << "m.zol" << 506;
}

void MainWindowTest::difficultyChoosesBank()
{
    QFETCH(QStringList, chosen);
    QFETCH(QString, checked);
    QFETCH(QString, question);
    QFETCH(int, bankSize);
    Game game;
    auto& form = game.form1();
    for (const char* bank : {"u.zol", "m.zol", "g.zol"}) {
        Block block = sampleBlock();
        block.question = QLatin1String(bank);
        game.folder.writeBank(bank, {block});
    }
    for (const QString& item : chosen)
        game.choose(item == "Usor" ? form.Usor1 : item == "Mediu" ? form.Mediu1 : form.Greu1);
    QCOMPARE(menuState(form), QStringLiteral("Incepere+ Terminare- Dificultate+ (%1)").arg(checked));

    game.choose(form.Incepere1);
    QCOMPARE(form.Label2->text(), QStringLiteral("1. %1  ").arg(question));
    QCOMPARE(form.quizState().bankSize, bankSize);
}

void MainWindowTest::answersAreJudgedAndScored()
{
    Game game;
    auto& form = game.form1();
    Block second = sampleBlock(2);
    second.flags[0] = 0;
    second.flags[2] = 1;
    second.reference = QStringLiteral("Exodul 3:4");
    game.folder.writeBank(QStringLiteral("u.zol"), {sampleBlock(1), second});
    game.random.queued = {0, 0, 0, 0, 0, 0, 0, 2};
    game.choose(form.Incepere1);

    game.leftClickAt(Game::overImage2);
    QCOMPARE(form.Label1->text(), QStringLiteral("100%"));
    QCOMPARE(form.Label2->text(), QStringLiteral("2. Intrebarea 2  "));

    game.log.clear();
    game.leftClickAt(Game::overImage2);
    // The window names the answer of the question just answered, over the old score.
    QCOMPARE(game.log, (QStringList{"b3.bmp", "Form2: Raspunsul corect este \"Moise\" . Vezi: Exodul 3:4. (score 100%)",
                                    "b2.bmp"}));
    QCOMPARE(form.Label1->text(), QStringLiteral("50%"));
    QCOMPARE(form.Label2->text(), QStringLiteral("3. Intrebarea 1  "));
}

void MainWindowTest::bankTextIsDecodedForDisplay()
{
    Game game;
    QFile bank(game.folder.path(QStringLiteral("u.zol")));
    QVERIFY(bank.open(QIODevice::WriteOnly));
    // A Windows-1250 line (0xBA is s with cedilla) and a UTF-8 one.
    bank.write("header\r\nCine a fost \xba" "ef?\r\n\r\n\r\n1\r\nMo\xc8\x99\r\n0\r\nb\r\n0\r\nc\r\nIov 1:1\r\n");
    bank.close();
    game.choose(game.form1().Incepere1);
    QCOMPARE(game.form1().Label2->text(), QStringLiteral("1. Cine a fost \u0219ef?  "));
    QCOMPARE(game.form1().choices[0]->text(), QStringLiteral("Mo\u0219"));
}

// A bank of a 4 MB answer and then a line that never ends: the first question shows,
// its long choice cut at its edge, and the next draw fails at the read ceiling through the
// error box, leaving the game where it was.
void MainWindowTest::monstrousBankShowsItsQuestionAndFailsPastTheCeiling()
{
    Game game;
    auto& form = game.form1();
    const std::string bank = game.folder.path(QStringLiteral("u.zol")).toStdString();
    {
        std::ofstream out(bank, std::ios::binary);
        out << "header\r\nIntrebarea 1\r\n\r\n\r\n1\r\n" << std::string(4 << 20, 'x')
            << "\r\n0\r\nb\r\n0\r\nc\r\nIov 1:1\r\n\r\nIntrebarea 2\r\n\r\n\r\n1\r\nNoe";
    }
    std::filesystem::resize_file(bank, std::uintmax_t(100) << 20);
    game.random.queued = {0, 0, 0, 0, 0, 0, 0, 2};
    game.choose(form.Incepere1);
    QCOMPARE(form.Label2->text(), QStringLiteral("1. Intrebarea 1  "));
    QCOMPARE(form.choices[0]->text(), QString(ui::mostShownCharacters(form.choices[0]->width()), u'x'));

    game.log.clear();
    game.leftClickAt(Game::overImage2);
    QCOMPARE(game.log, (QStringList{"b2.bmp", "b3.bmp", "box: Bank file too large: a draw reads at most 64 MiB."}));
    QCOMPARE(form.Label2->text(), QStringLiteral("1. Intrebarea 1  "));
    QCOMPARE(form.Label1->text(), QStringLiteral("100%"));
    QCOMPARE(form.quizState().questionNo, 2);
}

void MainWindowTest::missingTestBackgroundStopsStartAfterThirdStep()
{
    Game game;
    auto& form = game.form1();
    game.folder.remove(QStringLiteral("back2.bmp"));
    game.choose(form.Incepere1);
    QCOMPARE(game.log, QStringList{missingFileBox(game.folder, "back2.bmp")});
    QCOMPARE(visibleControls(form), (QStringList{"Image1", "Label2", "SpeedButton1", "SpeedButton2", "Image2"}));
    QCOMPARE(form.Label1->text(), QStringLiteral("0%"));
    QCOMPARE(form.Label2->text(), QStringLiteral("Label2"));
    QCOMPARE(menuState(form), idleMenu);
    QCOMPARE(form.quizState().questionNo, 0);

    // The picture is live: its answer step runs on a quiz that never started.
    game.log.clear();
    game.leftClickAt(Game::overImage2);
    QCOMPARE(game.log, (QStringList{"b2.bmp", "b3.bmp", "box: Floating point division by zero."}));
    QCOMPARE(form.quizState().questionNo, 0);
}

void MainWindowTest::missingBankStopsStartAfterScreenSwitched()
{
    Game game;
    auto& form = game.form1();
    game.folder.remove(QStringLiteral("u.zol"));
    game.choose(form.Incepere1);
    QCOMPARE(game.log, (QStringList{"back2.bmp", "box: File not found."}));
    QCOMPARE(visibleControls(form), testControls);
    QCOMPARE(menuState(form), testMenu);
    QCOMPARE(form.Label2->text(), QStringLiteral("Label2"));
    QCOMPARE(choiceCaptions(form), (QStringList{"RadioButton1", "RadioButton2", "RadioButton3"}));
    QCOMPARE(form.Label1->text(), QStringLiteral("0%"));
    QCOMPARE(form.quizState().questionNo, 1);
}

void MainWindowTest::missingTitleBackgroundKeepsTestPicture()
{
    Game game;
    auto& form = game.form1();
    game.choose(form.Incepere1);
    game.folder.remove(QStringLiteral("back_prima.bmp"));
    game.choose(form.Terminare1);
    QCOMPARE(game.log, (QStringList{"back2.bmp", missingFileBox(game.folder, "back_prima.bmp")}));
    QCOMPARE(visibleControls(form), idleControls);
    QCOMPARE(menuState(form), idleMenu);
    QCOMPARE(form.Image1->image().size(), QSize(480, 330));
}

void MainWindowTest::failureBoxLooks()
{
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tivelmar"));
    Game game;
    game.folder.remove(QStringLiteral("u.zol"));
    game.choose(game.form1().Incepere1);
    QCOMPARE(game.boxCaption, QStringLiteral("Tivelmar"));
    QCOMPARE(game.boxIcon, int(QMessageBox::Critical));
    QCOMPARE(game.boxButtons, 1);
}

void MainWindowTest::menuOpensOnRightRelease_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("inTest");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QStringList>("looks");
    QTest::addRow("background") << QPoint(100, 100) << false << true << QStringList{};
    QTest::addRow("question_label") << QPoint(100, 60) << true << true << QStringList{};
    QTest::addRow("choice") << QPoint(100, 195) << true << true << QStringList{};
    QTest::addRow("next_picture_after_its_looks") << Game::overImage2 << true << true << QStringList{"b3.bmp", "b2.bmp"};
#ifndef Q_OS_WIN
    // On Windows the band is the system's caption: its events never reach the window's controls
    // (windows.ui.desktop tests its hit test).
    QTest::addRow("drag_strip") << QPoint(100, 10) << false << false << QStringList{};
#endif
    QTest::addRow("right_of_drag_strip") << QPoint(435, 20) << false << true << QStringList{};
    QTest::addRow("below_drag_strip") << QPoint(100, 25) << false << true << QStringList{};
}

void MainWindowTest::menuOpensOnRightRelease()
{
    QFETCH(QPoint, at);
    QFETCH(bool, inTest);
    QFETCH(bool, opens);
    QFETCH(QStringList, looks);
    Game game;
    auto& form = game.form1();
    // Room on the screen to the right, so that Qt need not shift the menu.
    form.move(0, 132);
    if (inTest)
        game.choose(form.Incepere1);
    const int question = form.quizState().questionNo;
    game.moveTo(at);
    game.log.clear();
    QTest::mousePress(game.window(), Qt::RightButton, {}, at);
    QVERIFY(!form.PopupMenu1->isVisible());
    QTest::mouseRelease(game.window(), Qt::RightButton, {}, at);
    QCOMPARE(form.PopupMenu1->isVisible(), opens);
    if (opens)
        QCOMPARE(form.PopupMenu1->pos(), form.mapToGlobal(at));
    QCOMPARE(game.log, looks);
    QCOMPARE(form.quizState().questionNo, question);
}

void MainWindowTest::contextMenuKeyOpensMenuAtTopLeft()
{
    Game game;
    QTest::keyClick(game.window(), Qt::Key_Menu);
    QVERIFY(game.form1().PopupMenu1->isVisible());
    QCOMPARE(game.form1().PopupMenu1->pos(), QPoint(330, 132));
}

void MainWindowTest::menuEntryChosenWithRightButton()
{
    Game game;
    auto& form = game.form1();
    game.rightClickAt(Game::overBackground);
    QTest::mouseClick(form.PopupMenu1->windowHandle(), Qt::RightButton, {},
                      form.PopupMenu1->actionGeometry(form.Incepere1).center());
    QCOMPARE(menuState(form), testMenu);
}

void MainWindowTest::exitClosesDuringTest()
{
    Game game;
    game.choose(game.form1().Incepere1);
    game.choose(game.form1().Iesire1);
    QVERIFY(!game.form1().isVisible());
}

void MainWindowTest::controlsStackAsDesigned_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("control");
    QTest::addRow("first_choice_over_question_label") << QPoint(200, 183) << "RadioButton1";
    QTest::addRow("question_label_above_choice") << QPoint(200, 181) << "Label2";
    QTest::addRow("hidden_label3_gives_background") << QPoint(150, 295) << "Image1";
    QTest::addRow("next_picture_over_background") << QPoint(266, 267) << "Image2";
    QTest::addRow("help_button") << QPoint(455, 10) << "SpeedButton2";
    QTest::addRow("close_button") << QPoint(460, 10) << "SpeedButton1";
}

void MainWindowTest::controlsStackAsDesigned()
{
    QFETCH(QPoint, at);
    QFETCH(QString, control);
    Game game;
    game.choose(game.form1().Incepere1);
    QCOMPARE(game.form1().childAt(at)->objectName(), control);
}

void MainWindowTest::fontsResolveToFreeFamilies_data()
{
#ifdef Q_OS_WIN
    QSKIP("Windows has Arial and MS Sans Serif of its own; the free twins stand in elsewhere");
#endif
    QTest::addColumn<WidgetOf>("widget");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("pixelSize");
    QTest::addRow("question_arial") << WidgetOf([](ui::Forms& f) -> QWidget* { return f.Form1.Label2; })
                                    << "Liberation Sans" << "Regular" << 24;
    QTest::addRow("score_arial_black") << WidgetOf([](ui::Forms& f) -> QWidget* { return f.Form1.Label1; })
                                       << "Lato Black" << "Black" << 24;
    QTest::addRow("choice_arial") << WidgetOf([](ui::Forms& f) -> QWidget* { return f.Form1.choices[2]; })
                                  << "Liberation Sans" << "Regular" << 19;
    QTest::addRow("close_ms_sans_serif_bold") << WidgetOf([](ui::Forms& f) -> QWidget* { return f.Form1.SpeedButton1; })
                                              << "Liberation Sans" << "Bold" << 9;
    QTest::addRow("help_ms_sans_serif_bold") << WidgetOf([](ui::Forms& f) -> QWidget* { return f.Form1.SpeedButton2; })
                                             << "Liberation Sans" << "Bold" << 11;
    QTest::addRow("verdict_arial_bold") << WidgetOf([](ui::Forms& f) -> QWidget* { return f.Form2.Label1; })
                                        << "Liberation Sans" << "Bold" << 16;
    QTest::addRow("ok_arial_bold") << WidgetOf([](ui::Forms& f) -> QWidget* { return f.Form4.SpeedButton1; })
                                   << "Liberation Sans" << "Bold" << 13;
}

void MainWindowTest::fontsResolveToFreeFamilies()
{
    QFETCH(WidgetOf, widget);
    QFETCH(QString, family);
    QFETCH(QString, style);
    QFETCH(int, pixelSize);
    Game game;
    const QFontInfo resolved(widget(game.forms)->font());
    QCOMPARE(resolved.family(), family);
    QCOMPARE(resolved.styleName(), style);
    QCOMPARE(resolved.pixelSize(), pixelSize);
}

void MainWindowTest::ampersandMarksMnemonic()
{
    Game game;
    auto& form = game.form1();
    const auto looksOf = [&](const QString& text) {
        form.Label2->setText(text);
        return form.Label2->grab().toImage();
    };
    const QImage plain = looksOf(QStringLiteral("Avraam & Sara"));

    QImage drawn(plain.size(), plain.format());
    drawn.fill(QColor(0, 186, 255));
    QPainter painter(&drawn);
    painter.setFont(form.Label2->font());
    painter.drawText(QRect(QPoint(), drawn.size()), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Avraam & Sara"));
    painter.end();
    QCOMPARE(looksOf(QStringLiteral("Avraam && Sara")), drawn);

    // "&N" underlines the N: the two looks differ only below the baseline.
    const QImage marked = looksOf(QStringLiteral("&Noe"));
    const QImage unmarked = looksOf(QStringLiteral("Noe"));
    const int baseline = QFontMetrics(form.Label2->font()).ascent();
    bool differs = false;
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x)
            if (marked.pixel(x, y) != unmarked.pixel(x, y)) {
                QVERIFY2(y >= baseline, qPrintable(QStringLiteral("differs at %1,%2").arg(x).arg(y)));
                differs = true;
            }
    QVERIFY(differs);

    form.choices[0]->show();
    form.choices[0]->setText(QStringLiteral("&Noe"));
    const QImage markedChoice = form.choices[0]->grab().toImage();
    form.choices[0]->setText(QStringLiteral("Noe"));
    QVERIFY(form.choices[0]->grab().toImage() != markedChoice);
}

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
