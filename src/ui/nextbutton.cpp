// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/nextbutton.h"

#include "ui/picture.h"
#include "ui/tform1.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <QWindow>

#include <algorithm>

namespace ui {

NextButton::NextButton(TForm1& form) : QObject(&form), form_(form)
{
    form_.Image2->installEventFilter(this);
    form_.windowHandle()->installEventFilter(this);
    for (QRadioButton* choice : form_.choices)
        choice->installEventFilter(this);
}

void NextButton::releaseHold()
{
    if (!holding_)
        return;
    holding_ = false;
    plainPress_ = false;
    form_.handle([this] { form_.Image2MouseUp(); });
}

bool NextButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == form_.Image2)
        return filterPicture(event);
    if (watched == form_.windowHandle())
        return filterOtherButtons(event);
    return filterChoice(event);
}

// Only left button events arrive here, the window routes the others itself; Qt's grab sends
// every move and the release of a left press on the picture to it, wherever the pointer is.
bool NextButton::filterPicture(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        holding_ = true;
        plainPress_ = event->type() == QEvent::MouseButtonPress;
        form_.handle([this] { form_.Image2MouseDown(); });
        return true;
    case QEvent::MouseButtonRelease: {
        if (!holding_)
            return true;
        const bool click = plainPress_ && form_.Image2->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint());
        holding_ = false;
        plainPress_ = false;
        form_.handle([=, this] {
            if (click)
                form_.Button1Click();
            form_.Image2MouseUp();
        });
        return true;
    }
    case QEvent::MouseMove:
        form_.handle([this] { form_.Image2MouseMove(); });
        return true;
    default:
        return false;
    }
}

// The right and middle buttons hold no pointer: each of their events counts over the
// control under the pointer. The window then opens its menu on a right release, unless the
// release look failed here, which ends that release.
bool NextButton::filterOtherButtons(QEvent* event)
{
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    const Qt::MouseButtons others = Qt::RightButton | Qt::MiddleButton;
    const bool otherButton = type == QEvent::MouseMove
        ? (mouse->buttons() & others) && !(mouse->buttons() & Qt::LeftButton)
        : bool(mouse->button() & others);
    if (!otherButton || !overPicture(mouse))
        return false;
    if (type == QEvent::MouseButtonPress)
        form_.handle([this] { form_.Image2MouseDown(); });
    else if (type == QEvent::MouseMove)
        form_.handle([this] { form_.Image2MouseMove(); });
    else
        return !form_.handle([this] { form_.Image2MouseUp(); });
    return false;
}

// A held key's repeats run no further answer steps.
bool NextButton::filterChoice(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    if (!key->isAutoRepeat())
        form_.handle([this] { form_.Button1Click(); });
    return true;
}

bool NextButton::overPicture(const QMouseEvent* event) const
{
    return form_.childAt(event->position().toPoint()) == form_.Image2;
}

} // namespace ui
