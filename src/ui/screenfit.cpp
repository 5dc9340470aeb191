// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screenfit.h"

#include <algorithm>

namespace ui {
namespace {

int placedOnAxis(int wanted, int length, int first, int available)
{
    return std::max(std::min(wanted, first + available - length), first);
}

} // namespace

QPoint placedOnScreen(QPoint wanted, QSize size, const QRect& available)
{
    return {placedOnAxis(wanted.x(), size.width(), available.left(), available.width()),
            placedOnAxis(wanted.y(), size.height(), available.top(), available.height())};
}

} // namespace ui
