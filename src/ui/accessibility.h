// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

namespace ui {

// Gives the game's own controls their place on the accessibility bus: the main window is a
// window, a picture a graphic, a SkinLabel static text that exposes the text it shows. Safe to
// call more than once.
void installAccessibleControls();

// Tells a screen reader that a label's shown text changed.
void announceTextChange(QWidget& label, const QString& before, const QString& after);

} // namespace ui
