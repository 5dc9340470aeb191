// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shownpart.h"

#include <algorithm>

namespace ui {

qsizetype mostShownCharacters(int width)
{
    return 2 * qsizetype(std::max(width, 1));
}

QString shownPart(const QString& line, int width, Qt::Alignment horizontal)
{
    const qsizetype most = mostShownCharacters(width);
    if (line.size() <= most)
        return line;
    if (horizontal & Qt::AlignHCenter)
        return line.mid((line.size() - most) / 2, most);
    return line.left(most);
}

} // namespace ui
