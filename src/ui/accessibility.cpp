// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include "ui/picture.h"
#include "ui/skinlabel.h"
#include "ui/tform1.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace ui {
namespace {

// The text as drawn: a lone "&" marks a mnemonic and is not shown, "&&" shows one "&".
QString withoutMnemonics(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && ++i == text.size())
            break;
        shown += text[i];
    }
    return shown;
}

class AccessibleSkinLabel : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleSkinLabel(SkinLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return int(shown().size()); }

    // Read-only text without a caret or a selection.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QString shown() const { return withoutMnemonics(static_cast<const SkinLabel*>(widget())->text()); }
};

QAccessibleInterface* accessibleControl(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<SkinLabel*>(object))
        return new AccessibleSkinLabel(label);
    if (auto* picture = qobject_cast<Picture*>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    // A plain QWidget would count as a filler, not as the program's window.
    if (auto* form = qobject_cast<TForm1*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibleControls()
{
    static const bool installed = (QAccessible::installFactory(accessibleControl), true);
    (void)installed;
}

void announceTextChange(QWidget& label, const QString& before, const QString& after)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleTextUpdateEvent update(&label, 0, withoutMnemonics(before), withoutMnemonics(after));
    QAccessible::updateAccessibility(&update);
}

} // namespace ui
