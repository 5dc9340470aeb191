// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace ui {

// The classic widget style as the windows use it: mnemonics always underlined, and the
// round indicators of the choices drawn once per look and reused. Every answer step
// repaints all three choices, and the classic style builds each indicator from a handful
// of antialiased paths, which cost more than the rest of the choice together.
class GameStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

} // namespace ui
