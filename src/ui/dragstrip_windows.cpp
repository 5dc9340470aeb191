// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows the band is a title bar to the system, which moves the window itself.
#include "ui/dragstrip.h"

#include <QWidget>
#include <QtMath>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace ui {

void DragStrip::watch()
{
}

bool DragStrip::answerHitTest(const QByteArray& eventType, void* message, qintptr* result) const
{
    const auto* msg = static_cast<const MSG*>(message);
    if (eventType != "windows_generic_MSG" || msg->message != WM_NCHITTEST)
        return false;
    const LRESULT answer = ::DefWindowProcW(msg->hwnd, msg->message, msg->wParam, msg->lParam);
    *result = answer;
    if (answer != HTCLIENT)
        return true;
    // The pointer as the system has it now, not as the message gives it; in the window's own
    // pixels, which differ from the system's when the screen is scaled.
    POINT pointer;
    if (!::GetCursorPos(&pointer) || !::ScreenToClient(msg->hwnd, &pointer))
        return true;
    const qreal scale = window_.devicePixelRatioF();
    const QPoint inWindow(qFloor(pointer.x / scale), qFloor(pointer.y / scale));
    if (contains(inWindow))
        *result = HTCAPTION;
    return true;
}

} // namespace ui
