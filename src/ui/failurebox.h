// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <exception>
#include <utility>

namespace ui {

// The failure's text as the box shows it: a full stop is added when the last character
// sorts above the full stop.
QString failureText(const QString& text);

// The one error box: error icon, one OK button, the application title as its caption.
void showFailureBox(const QString& text);

// Runs the body of an event handler. A failure stops the handler at the failing step,
// what it did before stays done, releaseHold ends any pointer hold, and the box reports
// the failure; no exception reaches Qt's event loop.
template <class Body, class ReleaseHold>
bool runHandler(Body&& body, ReleaseHold&& releaseHold)
{
    try {
        std::forward<Body>(body)();
        return true;
    } catch (const std::exception& failure) {
        releaseHold();
        showFailureBox(QString::fromStdString(failure.what()));
        return false;
    }
}

template <class Body>
bool runHandler(Body&& body)
{
    return runHandler(std::forward<Body>(body), [] {});
}

} // namespace ui
