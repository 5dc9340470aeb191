// SPDX-License-Identifier: GPL-3.0-or-later
#include "barewindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    BareWindow window;
    window.show();
    return application.exec();
}
