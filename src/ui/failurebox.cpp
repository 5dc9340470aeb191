// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/failurebox.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace ui {

QString failureText(const QString& text)
{
    if (!text.isEmpty() && text.back() > u'.')
        return text + u'.';
    return text;
}

void showFailureBox(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), failureText(text),
                    QMessageBox::Ok);
    box.exec();
}

} // namespace ui
