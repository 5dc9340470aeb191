// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace ui {

// The running text that an SVG picture draws, in reading order as one paragraph, its lines
// joined by blanks; the title of its band is left out, as the window is named after it. An
// empty text when the picture cannot be read.
QString pictureText(const QString& svgFile);

} // namespace ui
