// SPDX-License-Identifier: GPL-3.0-or-later
// Where the system has no hit test to answer: the strip starts the move itself.
#include "ui/dragstrip.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace ui {

void DragStrip::watch()
{
    window_.installEventFilter(this);
}

bool DragStrip::answerHitTest(const QByteArray&, void*, qintptr*) const
{
    return false;
}

bool DragStrip::eventFilter(QObject* watched, QEvent* event)
{
    // The QWindow exists from the first show on. Asking for it earlier through winId()
    // would make a dialog native, and with it every control of its parent window.
    if (watched == &window_) {
        if (event->type() == QEvent::Show && !watchingWindow_) {
            window_.windowHandle()->installEventFilter(this);
            watchingWindow_ = true;
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return filterMouse(static_cast<QMouseEvent*>(event));
    // A modal window opened meanwhile, by a key pressed during the drag, gets the release: the
    // window would go on following the pointer with no button down.
    case QEvent::WindowBlocked:
        drag_ = Drag::None;
        heldOutside_ = false;
        return false;
    default:
        return false;
    }
}

bool DragStrip::filterMouse(QMouseEvent* event)
{
    const auto type = event->type();
    const bool left = event->button() == Qt::LeftButton;

    // The window manager takes the pointer while it moves the window and may swallow the
    // release: any event without the left button down ends a system move.
    const bool leftStillDown = (event->buttons() & Qt::LeftButton) || (type == QEvent::MouseButtonRelease && left);
    if (drag_ == Drag::BySystem && (type == QEvent::MouseButtonPress || !leftStillDown))
        drag_ = Drag::None;
    if (drag_ != Drag::None) {
        if (type == QEvent::MouseMove && drag_ == Drag::ByHand)
            window_.move(pressWindowPos_ + event->globalPosition().toPoint() - pressGlobal_);
        if (type == QEvent::MouseButtonRelease && left)
            drag_ = Drag::None;
        return true;
    }

    const bool inside = contains(event->position().toPoint());
    // A left press outside the band holds the pointer for its control until released,
    // wherever the pointer goes meanwhile. A left press always starts afresh: a release
    // that went to a modal window never reached this one.
    if (type == QEvent::MouseButtonPress && left) {
        heldOutside_ = !inside;
        if (heldOutside_)
            return false;
        // Without a window manager there is no system move: follow the pointer by hand.
        if (window_.windowHandle()->startSystemMove()) {
            drag_ = Drag::BySystem;
        } else {
            drag_ = Drag::ByHand;
            pressGlobal_ = event->globalPosition().toPoint();
            pressWindowPos_ = window_.pos();
        }
        return true;
    }
    if (heldOutside_) {
        if (type == QEvent::MouseButtonRelease && left)
            heldOutside_ = false;
        return false;
    }
    return inside;
}

} // namespace ui
