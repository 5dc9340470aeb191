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
// On Windows the band answers the system's hit test as a title bar, and the system moves
// the window; the window's nativeEvent hands the hit test here. Elsewhere the strip watches
// the window's QWindow, so it sees the events before Qt hands them to a widget, and before
// the window's own filters there, and starts the move itself.
class DragStrip : public QObject {
    Q_OBJECT
public:
    // The rightmost rightMargin columns of the band stay ordinary client area.
    DragStrip(QWidget& window, int rightMargin);

    // Strict on both edges: the row at dragStripHeight and the first excluded column are
    // client area.
    bool contains(QPoint windowPos) const;

    // Answers WM_NCHITTEST: the system's default answer first, then caption inside the band
    // for the pointer position the system reports. False for every other message, and on
    // every other platform.
    bool answerHitTest(const QByteArray& eventType, void* message, qintptr* result) const;

private:
    void watch();

    QWidget& window_;
    int rightMargin_;

#ifndef Q_OS_WIN
protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool filterMouse(QMouseEvent* event);

    enum class Drag { None, BySystem, ByHand } drag_ = Drag::None;
    bool heldOutside_ = false;
    bool watchingWindow_ = false;
    QPoint pressGlobal_;
    QPoint pressWindowPos_;
#endif
};

} // namespace ui
