// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/quizstate.h"
#include "quiz/quizwindow.h"

#include <QWidget>

#include <array>
#include <functional>

class QAction;
class QMenu;
class QRadioButton;

namespace quiz {
class RandomSource;
}

namespace ui {

class DragStrip;
class FlatButton;
class Forms;
class NextButton;
class Picture;
class RadioMenu;
class SkinLabel;

// The main window: a frameless, fixed-size window skinned by pictures, on which a test
// is run; every command is in its popup menu.
class TForm1 : public QWidget, public quiz::QuizWindow {
    Q_OBJECT
public:
    TForm1(quiz::RandomSource& random, Forms& forms);
    ~TForm1() override;

    // The controls, lowest first: later ones are drawn over earlier ones.
    Picture* const Image1;
    SkinLabel* const Label2;
    SkinLabel* const Label1;
    FlatButton* const SpeedButton1;
    FlatButton* const SpeedButton2;
    Picture* const Image2;
    SkinLabel* const Label3;
    // RadioButton1 to RadioButton3.
    const std::array<QRadioButton*, 3> choices;

    QMenu* const PopupMenu1;
    QAction* const Incepere1;
    QAction* const Terminare1;
    RadioMenu* const Dificultate1;
    QAction* const Usor1;
    QAction* const Mediu1;
    QAction* const Greu1;
    QAction* const Despre1;
    QAction* const Iesire1;

    // Set while Image2 shows its highlighted look because the pointer entered it.
    bool nextHot = false;

    const quiz::QuizState& quizState() const { return quiz_; }

    int checkedChoice() const override;
    quiz::Difficulty checkedDifficulty() const override;
    void setQuestionText(const std::string& text) override;
    void setChoiceCaption(int choice, const std::string& text) override;
    void checkChoice(int choice) override;
    void setScoreText(const std::string& text) override;
    void setVerdictHolder(const std::string& text) override;
    void showIncorrectAnswer() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    friend class NextButton;

    void placeControls();
    void createMenu();
    void connectHandlers();
    // Runs a handler's body; a failure shows the error box, and handle returns false.
    bool handle(const std::function<void()>& body);
    bool sharesLabel1MouseMove(const QWidget* control) const;
    bool routeWindowEvent(QEvent* event);

    void start();
    void Incepere1Click();
    void Terminare1Click();
    void UClick();
    void mmClick();
    void GClick();
    void Despre1Click();
    void Iesire1Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void Button1Click();
    void Image2MouseMove();
    void Image2MouseDown();
    void Image2MouseUp();
    void Label1MouseMove();

    Forms& forms_;
    quiz::QuizState quiz_;
    NextButton* nextButton_ = nullptr;
    DragStrip* dragStrip_ = nullptr;
};

} // namespace ui
