// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>

namespace ui {

// A text button without a face of its own: only its caption is drawn over whatever lies
// behind it, with a thin raised border while the pointer is over it and a sunken one,
// the caption shifted by one pixel, while the left button holds it down.
class FlatButton : public QAbstractButton {
    Q_OBJECT
public:
    FlatButton(QWidget* parent, const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

} // namespace ui
