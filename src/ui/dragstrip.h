// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>

class QMouseEvent;
class QWidget;

namespace ui {

inline constexpr int dragStripHeight = 25;

// Makes the top band of a frameless window its handle: a left press there moves the
// window, and presses, releases and pointer moves in the band reach no control under it.
// Watches the window's QWindow, so it sees the events before Qt hands them to a widget,
// and before the window's own filters there.
class DragStrip : public QObject {
    Q_OBJECT
public:
    // The rightmost rightMargin columns of the band stay ordinary client area.
    DragStrip(QWidget& window, int rightMargin);

    // Strict on both edges: the row at dragStripHeight and the first excluded column are
    // client area.
    bool contains(QPoint windowPos) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool filterMouse(QMouseEvent* event);

    QWidget& window_;
    int rightMargin_;
    enum class Drag { None, BySystem, ByHand } drag_ = Drag::None;
    bool heldOutside_ = false;
    bool watchingWindow_ = false;
    QPoint pressGlobal_;
    QPoint pressWindowPos_;
};

} // namespace ui
