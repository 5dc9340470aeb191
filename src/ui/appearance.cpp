// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/appearance.h"

#include "ui/gamestyle.h"

#include <QApplication>
#include <QStyleFactory>
#include <QWidget>

namespace ui {

void setUpAppearance()
{
    QApplication::setStyle(new GameStyle(QStyleFactory::create(QStringLiteral("Windows"))));
    // fontconfig already answers "Arial" with Liberation Sans; these two have no alias.
    QFont::insertSubstitution(QStringLiteral("Arial Black"), QStringLiteral("Lato Black"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

QFont designFont(const QString& family, int pixelHeight, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

void paintBlackOnBlue(QWidget& control)
{
    QPalette colours = control.palette();
    colours.setColor(QPalette::Window, QColor(0, 186, 255));
    colours.setColor(QPalette::WindowText, Qt::black);
    control.setPalette(colours);
    // Buttons fill with the Button role by default; the choices must be blue too.
    control.setBackgroundRole(QPalette::Window);
    control.setAutoFillBackground(true);
}

} // namespace ui
