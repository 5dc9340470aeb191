// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QEvent;
class QMouseEvent;

namespace ui {

class TForm1;

// Makes the next-question picture act as a button: its looks follow the pointer and the
// mouse buttons, a plain left click on it runs the answer step, and so does Return or Enter
// pressed while a choice has the focus. Filters the events it needs and calls the main
// window's named handlers through its handler runner, as DragStrip does for the drag band.
class NextButton : public QObject {
    Q_OBJECT
public:
    // Its filter on the main window's QWindow goes in after the window's own, so it sees each
    // event before the window routes it to the menu.
    explicit NextButton(TForm1& form);

    // A failure ends a left hold as if the button had been let go outside the picture.
    void releaseHold();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool filterPicture(QEvent* event);
    bool filterOtherButtons(QEvent* event);
    bool filterChoice(QEvent* event);
    bool overPicture(const QMouseEvent* event) const;

    TForm1& form_;
    // A left press on the picture holds the pointer for it until the release.
    bool holding_ = false;
    // Only a plain press, not the second press of a double click, starts a click.
    bool plainPress_ = false;
};

} // namespace ui
