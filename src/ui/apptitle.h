// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace ui {

// The application's title from its program file: the name without its folder, cut at its
// first full stop, the first character as stored and the rest in lower case.
QString applicationTitle(const QString& programFile);

} // namespace ui
