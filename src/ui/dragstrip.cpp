// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dragstrip.h"

#include <QWidget>

namespace ui {

DragStrip::DragStrip(QWidget& window, int rightMargin)
    : QObject(&window), window_(window), rightMargin_(rightMargin)
{
    watch();
}

bool DragStrip::contains(QPoint p) const
{
    return p.x() >= 0 && p.y() >= 0 && p.y() < dragStripHeight && p.x() < window_.width() - rightMargin_;
}

} // namespace ui
