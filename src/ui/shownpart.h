// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace ui {

// The most characters of one line that a control `width` pixels wide lays out: two for
// each pixel, more than the game's fonts can fit in it. A longer line overflows the
// control, so a monstrous bank line costs no more to show than what can be seen of it.
qsizetype mostShownCharacters(int width);

// The part of one line that can reach such a control: the start of a line drawn from the
// left edge, the middle of a centred one, the whole of a line no longer than the most.
QString shownPart(const QString& line, int width, Qt::Alignment horizontal);

} // namespace ui
