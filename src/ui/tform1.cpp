// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tform1.h"

#include "ui/appearance.h"
#include "ui/dragstrip.h"
#include "ui/failurebox.h"
#include "ui/flatbutton.h"
#include "ui/forms.h"
#include "ui/nextbutton.h"
#include "ui/picture.h"
#include "ui/radiomenu.h"
#include "ui/screenfit.h"
#include "ui/shownpart.h"
#include "ui/skinlabel.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace ui {
namespace {

QRadioButton* newChoice(QWidget* parent, int number)
{
    auto* choice = new QRadioButton(QStringLiteral("RadioButton%1").arg(number), parent);
    choice->setFont(designFont(QStringLiteral("Arial"), 19));
    paintBlackOnBlue(*choice);
    choice->setCursor(Qt::PointingHandCursor);
    choice->setMouseTracking(true);
    choice->hide();
    return choice;
}

} // namespace

TForm1::TForm1(quiz::RandomSource& random, Forms& forms)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      Image1(new Picture(this, QStringLiteral(":/main_title.png"))),
      Label2(new SkinLabel(this, QStringLiteral("Label2"), Qt::AlignHCenter, true)),
      Label1(new SkinLabel(this, QStringLiteral("100%"), Qt::AlignHCenter, false)),
      SpeedButton1(new FlatButton(this, QStringLiteral("X"))),
      SpeedButton2(new FlatButton(this, QStringLiteral("?"))),
      Image2(new Picture(this, QStringLiteral(":/next_button.png"))),
      Label3(new SkinLabel(this, QStringLiteral("Label3"), Qt::AlignLeft, false)),
      choices{newChoice(this, 1), newChoice(this, 2), newChoice(this, 3)},
      PopupMenu1(new QMenu(this)),
      Incepere1(PopupMenu1->addAction(QStringLiteral("Incepere test"))),
      Terminare1(PopupMenu1->addAction(QStringLiteral("Terminare test"))),
      Dificultate1(new RadioMenu(QStringLiteral("Dificultate"), PopupMenu1)),
      Usor1(Dificultate1->addAction(QStringLiteral("Usor"))),
      Mediu1(Dificultate1->addAction(QStringLiteral("Mediu"))),
      Greu1(Dificultate1->addAction(QStringLiteral("Greu"))),
      Despre1(new QAction(QStringLiteral("Despre"), PopupMenu1)),
      Iesire1(new QAction(QStringLiteral("Iesire"), PopupMenu1)),
      forms_(forms),
      quiz_(*this, random)
{
    setFont(designFont(QStringLiteral("MS Sans Serif"), 11));
    setFixedSize(480, 330);
    placeControls();
    createMenu();
    connectHandlers();

    // The position comes before the platform window: one created first and moved later
    // still believes, under a reparenting window manager, that it sits at (0, 0), and
    // hands the wrong starting point to the system move. On a screen too small for the
    // window at its place it moves the least distance that shows it whole: at 640 x 480
    // its right part would lie off the screen.
    constexpr QPoint place(330, 132);
    const QScreen* screen = QGuiApplication::screenAt(place);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    move(screen ? placedOnScreen(place, size(), screen->availableGeometry()) : place);
    // Installed on the QWindow, ahead of Qt's delivery to the controls; the drag strip
    // installs its filter there at the first show, so it sees each event first.
    create();
    windowHandle()->installEventFilter(this);
    nextButton_ = new NextButton(*this);
    dragStrip_ = new DragStrip(*this, 50);
}

bool TForm1::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    return dragStrip_->answerHitTest(eventType, message, result) || QWidget::nativeEvent(eventType, message, result);
}

// The next-question control reads this window's controls from the platform window's
// events, which go on arriving while QWidget's destructor takes the window down: it goes
// first, while the window is still whole.
TForm1::~TForm1()
{
    delete nextButton_;
}

void TForm1::placeControls()
{
    // Choices are named by their captions, the answers; the other names are for screen readers.
    const struct {
        QWidget* control;
        const char* name;
        QRect geometry;
        const char* accessibleName;
    } placements[] = {
        {Image1, "Image1", {0, 0, 480, 330}, "Imagine de fundal"},
        {Label2, "Label2", {24, 40, 433, 145}, "Întrebare"},
        {Label1, "Label1", {19, 282, 107, 33}, "Răspunsuri corecte"},
        {SpeedButton1, "SpeedButton1", {458, 8, 15, 15}, "Închide"},
        {SpeedButton2, "SpeedButton2", {442, 8, 15, 15}, "Ajutor"},
        {Image2, "Image2", {265, 266, 199, 61}, "Următoarea întrebare"},
        {Label3, "Label3", {144, 288, 32, 13}, "Răspunsul corect"},
        {choices[0], "RadioButton1", {24, 182, 361, 25}, nullptr},
        {choices[1], "RadioButton2", {24, 207, 369, 25}, nullptr},
        {choices[2], "RadioButton3", {24, 232, 369, 25}, nullptr},
    };
    for (const auto& [control, name, geometry, accessibleName] : placements) {
        control->setObjectName(QLatin1String(name));
        control->setGeometry(geometry);
        if (accessibleName)
            control->setAccessibleName(QString::fromUtf8(accessibleName));
    }
    for (int i = 0; i < 3; ++i)
        choices[i]->setAccessibleDescription(QStringLiteral("Răspunsul %1").arg(i + 1));
    setAccessibleName(QStringLiteral("Tivelmar"));
    PopupMenu1->setAccessibleName(QStringLiteral("Meniu"));

    Label2->setFont(designFont(QStringLiteral("Arial"), 24));
    Label1->setFont(designFont(QStringLiteral("Arial Black"), 24));
    SpeedButton1->setFont(designFont(QStringLiteral("MS Sans Serif"), 9, true));
    SpeedButton2->setFont(designFont(QStringLiteral("MS Sans Serif"), 11, true));
    paintBlackOnBlue(*Label2);
    paintBlackOnBlue(*Label1);
    Image2->setCursor(Qt::PointingHandCursor);
    Label3->hide();
    setTabOrder(choices[0], choices[1]);
    setTabOrder(choices[1], choices[2]);

    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (sharesLabel1MouseMove(control))
            control->installEventFilter(this);
}

// The background, the two labels and the three choices share one pointer-move handler.
bool TForm1::sharesLabel1MouseMove(const QWidget* control) const
{
    return control == Image1 || control == Label2 || control == Label1
           || std::find(choices.begin(), choices.end(), control) != choices.end();
}

void TForm1::createMenu()
{
    PopupMenu1->addSeparator();
    PopupMenu1->addMenu(Dificultate1);
    PopupMenu1->addSeparator();
    PopupMenu1->addAction(Despre1);
    PopupMenu1->addAction(Iesire1);
}

void TForm1::connectHandlers()
{
    const std::pair<QAction*, void (TForm1::*)()> items[] = {
        {Incepere1, &TForm1::Incepere1Click}, {Terminare1, &TForm1::Terminare1Click},
        {Usor1, &TForm1::UClick},             {Mediu1, &TForm1::mmClick},
        {Greu1, &TForm1::GClick},             {Despre1, &TForm1::Despre1Click},
        {Iesire1, &TForm1::Iesire1Click},
    };
    for (const auto& [item, handler] : items)
        connect(item, &QAction::triggered, this, [this, handler = handler] { handle([=, this] { (this->*handler)(); }); });

    const std::pair<FlatButton*, void (TForm1::*)()> buttons[] = {
        {SpeedButton1, &TForm1::SpeedButton1Click},
        {SpeedButton2, &TForm1::SpeedButton2Click},
    };
    for (const auto& [button, handler] : buttons)
        connect(button, &QAbstractButton::clicked, this, [this, handler = handler] { handle([=, this] { (this->*handler)(); }); });
}

bool TForm1::handle(const std::function<void()>& body)
{
    return runHandler(body, [this] { nextButton_->releaseHold(); });
}

void TForm1::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        handle([this] { start(); });
    QWidget::showEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle())
        return routeWindowEvent(event);
    if (event->type() == QEvent::MouseMove)
        handle([this] { Label1MouseMove(); });
    return false;
}

// The right and middle buttons hold no pointer: a release counts where it happens. Qt
// would hand it to the control that got the press, and would open the context menu on the
// press, so these buttons are routed here and never reach Qt's delivery. NextButton has
// seen each of their events first.
bool TForm1::routeWindowEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::RightButton && mouse->button() != Qt::MiddleButton)
            return false;
        if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::RightButton
            && rect().contains(mouse->position().toPoint()))
            PopupMenu1->popup(mouse->globalPosition().toPoint());
        return true;
    }
    case QEvent::MouseMove: {
        // Qt drops moves made with a button down that no control holds; without a hold
        // they belong to the control under the pointer.
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->buttons() == Qt::NoButton || (mouse->buttons() & Qt::LeftButton))
            return false;
        if (sharesLabel1MouseMove(childAt(mouse->position().toPoint())))
            handle([this] { Label1MouseMove(); });
        return true;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Menu) {
            PopupMenu1->popup(mapToGlobal(QPoint(0, 0)));
            return true;
        }
        // 1, 2 and 3, on the main keys or the keypad, check that answer while the answers are
        // shown; the focus goes with the check, so that Return then answers with it.
        const int choice = key->key() - Qt::Key_0;
        if (choice < 1 || choice > 3 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier
            || !choices[choice - 1]->isVisible())
            return false;
        choices[choice - 1]->setChecked(true);
        choices[choice - 1]->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    default:
        return false;
    }
}

void TForm1::start()
{
    nextHot = false;
    Image2->hide();
    Dificultate1->check(Usor1);
    Label2->hide();
    Label1->hide();
    Terminare1->setEnabled(false);
}

void TForm1::Incepere1Click()
{
    Image2->show();
    Label2->show();
    Label1->setText(QStringLiteral("0%"));
    Image1->loadFromFile(QStringLiteral("back2.bmp"));
    Incepere1->setEnabled(false);
    Terminare1->setEnabled(true);
    Label1->show();
    Dificultate1->menuAction()->setEnabled(false);
    for (QRadioButton* choice : choices)
        choice->show();
    quiz_.startTest(checkedDifficulty());
}

void TForm1::Terminare1Click()
{
    Image2->hide();
    Label2->hide();
    Terminare1->setEnabled(false);
    Incepere1->setEnabled(true);
    Dificultate1->menuAction()->setEnabled(true);
    for (QRadioButton* choice : choices)
        choice->hide();
    Label1->hide();
    Image1->loadFromFile(QStringLiteral("back_prima.bmp"));
    quiz_.endTest();
}

void TForm1::UClick() { Dificultate1->check(Usor1); }
void TForm1::mmClick() { Dificultate1->check(Mediu1); }
void TForm1::GClick() { Dificultate1->check(Greu1); }
void TForm1::Despre1Click() { forms_.Form4.exec(); }
void TForm1::Iesire1Click() { close(); }
void TForm1::SpeedButton1Click() { close(); }
void TForm1::SpeedButton2Click() { forms_.Form3.exec(); }
void TForm1::Button1Click() { quiz_.nextQuestion(); }

// Each look is loaded anew from its file; the flag changes only once its picture loaded.
void TForm1::Image2MouseMove()
{
    if (nextHot)
        return;
    Image2->loadFromFile(QStringLiteral("b2.bmp"));
    nextHot = true;
}

void TForm1::Image2MouseDown() { Image2->loadFromFile(QStringLiteral("b3.bmp")); }
void TForm1::Image2MouseUp() { Image2->loadFromFile(QStringLiteral("b2.bmp")); }

void TForm1::Label1MouseMove()
{
    if (!nextHot)
        return;
    Image2->loadFromFile(QStringLiteral("b1.bmp"));
    nextHot = false;
}

int TForm1::checkedChoice() const
{
    for (int i = 0; i < 3; ++i)
        if (choices[i]->isChecked())
            return i + 1;
    return 0;
}

// The items are tested in menu order and the last one found checked wins.
quiz::Difficulty TForm1::checkedDifficulty() const
{
    const std::pair<const QAction*, quiz::Difficulty> items[] = {
        {Usor1, quiz::Difficulty::Usor}, {Mediu1, quiz::Difficulty::Mediu}, {Greu1, quiz::Difficulty::Greu}};
    quiz::Difficulty checked = quiz::Difficulty::Usor;
    for (const auto& [item, difficulty] : items)
        if (Dificultate1->isChecked(item))
            checked = difficulty;
    return checked;
}

void TForm1::setQuestionText(const std::string& text) { Label2->setText(QString::fromStdString(text)); }
// A choice shows one line, cut at its edge: Qt would lay out the whole caption.
void TForm1::setChoiceCaption(int choice, const std::string& text)
{
    QRadioButton* control = choices[choice - 1];
    control->setText(shownPart(QString::fromStdString(text), control->width(), Qt::AlignLeft));
}

void TForm1::checkChoice(int choice) { choices[choice - 1]->setChecked(true); }
void TForm1::setScoreText(const std::string& text) { Label1->setText(QString::fromStdString(text)); }
void TForm1::setVerdictHolder(const std::string& text) { Label3->setText(QString::fromStdString(text)); }
void TForm1::showIncorrectAnswer() { forms_.Form2.exec(); }

} // namespace ui
