// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QRadioButton;

// The plain peer the game is measured against: the same frameless window built from
// stock QLabel and QRadioButton, doing on each answer step the file work the game must
// do. A press on the picture reads b3.bmp, a release reads the drawn block with
// std::getline from the bank's start, rewrites the question, the captions and the score,
// and reads b2.bmp.
class PlainPeer : public QWidget {
public:
    PlainPeer();

    // As the game's "Incepere test": the test background, the controls, question 1.
    void startTest();

    QLabel* const question;
    QLabel* const picture;
    const std::array<QRadioButton*, 3> choices;
    // 0, 1 or 2: the choice whose flag is set.
    int rightChoice() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadQuestion();

    QLabel* const background_;
    QLabel* const score_;
    std::array<int, 3> flags_{};
    int questionNo_ = 0;
    int right_ = 0;
};
