// SPDX-License-Identifier: GPL-3.0-or-later
// The plain peer on its own, run in data/. Like the game it first shows the title picture
// alone; with --test it starts a test at once, to be played by hand.
#include "plainpeer.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The game's stand-in for a family that fontconfig does not alias.
    QFont::insertSubstitution(QStringLiteral("Arial Black"), QStringLiteral("Lato Black"));
    PlainPeer window;
    window.show();
    if (argc > 1 && QByteArrayView(argv[1]) == "--test")
        window.startTest();
    return application.exec();
}
