// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/radiomenu.h"

#include <QStyleOptionMenuItem>

namespace ui {

RadioMenu::RadioMenu(const QString& title, QWidget* parent) : QMenu(title, parent) {}

void RadioMenu::check(const QAction* item)
{
    checked_ = item;
    update();
}

void RadioMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const
{
    QMenu::initStyleOption(option, action);
    option->checkType = QStyleOptionMenuItem::Exclusive;
    option->checked = isChecked(action);
}

} // namespace ui
