// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;

// The floor the game is measured against: a plain Qt window with the same title picture,
// a word-wrapped question label and a score label, both rewritten on every click.
class BareWindow : public QWidget {
public:
    BareWindow();

    void click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* const question_;
    QLabel* const score_;
    int clicks_ = 0;
};
