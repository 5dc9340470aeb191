// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platformchoice.h"

namespace ui {

QByteArray platformRequest(const QByteArray& playersChoice, const QByteArray& display)
{
    if (!playersChoice.isEmpty())
        return playersChoice;
    // Without DISPLAY, trying xcb first would only print a connection warning.
    return display.isEmpty() ? QByteArrayLiteral("wayland;xcb") : QByteArrayLiteral("xcb;wayland");
}

} // namespace ui
