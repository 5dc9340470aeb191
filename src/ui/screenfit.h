// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace ui {

// Where a window of `size` wanted at `wanted` goes on a screen whose free area is
// `available`: where it wants to be if it fits there, else moved the least distance that
// puts it wholly on the screen, its top-left corner first when the screen is the smaller.
QPoint placedOnScreen(QPoint wanted, QSize size, const QRect& available);

} // namespace ui
