// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/flatbutton.h"

#include <QPainter>

namespace ui {

FlatButton::FlatButton(QWidget* parent, const QString& caption) : QAbstractButton(parent)
{
    setText(caption);
    QPalette colours = palette();
    colours.setColor(QPalette::ButtonText, Qt::black);
    setPalette(colours);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void FlatButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect edge = rect().adjusted(0, 0, -1, -1);
    const bool sunken = isDown();
    if (sunken || underMouse()) {
        const QColor light = palette().color(QPalette::Light);
        const QColor dark = palette().color(QPalette::Dark);
        painter.setPen(sunken ? dark : light);
        painter.drawLine(edge.topLeft(), edge.topRight());
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
        painter.setPen(sunken ? light : dark);
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
    }
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(rect().translated(sunken ? QPoint(1, 1) : QPoint()), Qt::AlignCenter, text());
}

void FlatButton::enterEvent(QEnterEvent* event)
{
    update();
    QAbstractButton::enterEvent(event);
}

void FlatButton::leaveEvent(QEvent* event)
{
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace ui
