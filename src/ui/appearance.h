// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace ui {

// Installs the classic widget style, with mnemonics always underlined, and the free font
// families that stand in for the windows' own ones. Call once, before the windows exist.
void setUpAppearance();

// A font of the windows' designs: a family as they name it, a character height in pixels.
QFont designFont(const QString& family, int pixelHeight, bool bold = false);

// Black text on the blue of the text panels, background painted.
void paintBlackOnBlue(QWidget& control);

} // namespace ui
