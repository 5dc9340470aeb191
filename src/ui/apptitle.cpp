// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/apptitle.h"

namespace ui {

QString applicationTitle(const QString& programFile)
{
    QString name = programFile.mid(programFile.lastIndexOf(u'/') + 1);
    name.truncate(name.indexOf(u'.') < 0 ? name.size() : name.indexOf(u'.'));
    return name.left(1) + name.mid(1).toLower();
}

} // namespace ui
