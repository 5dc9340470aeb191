// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>

namespace ui {

// A submenu whose items are one group of radio items. Qt's checkable actions check
// themselves when chosen, before any handler runs; here an item is checked only by
// check(), called from the item's handler, and the menu draws the mark itself.
class RadioMenu : public QMenu {
    Q_OBJECT
public:
    RadioMenu(const QString& title, QWidget* parent);

    // Checks item and unchecks every other item of the menu.
    void check(const QAction* item);
    bool isChecked(const QAction* item) const { return checked_ == item; }

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;

private:
    const QAction* checked_ = nullptr;
};

} // namespace ui
