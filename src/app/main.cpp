// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/clockrandomsource.h"
#include "runningmark.h"
#include "ui/appearance.h"
#include "ui/apptitle.h"
#include "ui/forms.h"
#ifdef Q_OS_LINUX
#include "ui/platformchoice.h"
#endif

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    app::holdRunningMark();
#ifdef Q_OS_LINUX
    // A Linux desktop may offer X11 and Wayland; elsewhere Qt has one platform of its own.
    qputenv("QT_QPA_PLATFORM", ui::platformRequest(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY")));
#endif
    QApplication application(argc, argv);
    QGuiApplication::setApplicationDisplayName(ui::applicationTitle(QCoreApplication::applicationFilePath()));
    // Wayland compositors find the menu entry, and with it the icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("tivelmar"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon-32.png")));
    ui::setUpAppearance();

    quiz::ClockRandomSource random;
    ui::Forms forms(random);
    forms.Form1.show();
    return application.exec();
}
