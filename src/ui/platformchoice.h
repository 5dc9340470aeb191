// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace ui {

// The windowing platforms to ask Qt for, in the order it tries them, from the player's
// QT_QPA_PLATFORM and DISPLAY. The player's own choice always wins. Otherwise an X server
// comes first, since only there can the windows place themselves where the game puts
// them; Qt moves on to the next entry when the first cannot connect.
QByteArray platformRequest(const QByteArray& playersChoice, const QByteArray& display);

} // namespace ui
