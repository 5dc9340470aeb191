// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/gamestyle.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOption>

#include <cmath>

namespace ui {

int GameStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* returnData) const
{
    if (hint == SH_UnderlineShortcut)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void GameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    // A stored render lands on whole device pixels only where the painter moves by whole
    // pixels at a whole scale; elsewhere the indicator is drawn where it stands.
    const qreal scale = painter->device()->devicePixelRatioF();
    const bool wholePixels = painter->deviceTransform().type() <= QTransform::TxTranslate
                             && scale == std::floor(scale);
    if (element != PE_IndicatorRadioButton || !wholePixels || option->rect.isEmpty()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The look depends on the state, the size and the colours, and on nothing else.
    const QString key = QStringLiteral("tivelmar-radio-%1-%2x%3-%4-%5")
                            .arg(uint(option->state))
                            .arg(option->rect.width())
                            .arg(option->rect.height())
                            .arg(option->palette.cacheKey())
                            .arg(scale);
    QPixmap look;
    if (!QPixmapCache::find(key, &look)) {
        look = QPixmap(option->rect.size() * scale);
        look.setDevicePixelRatio(scale);
        look.fill(Qt::transparent);
        QStyleOption atOrigin(*option);
        atOrigin.rect.moveTo(0, 0);
        QPainter onLook(&look);
        onLook.setRenderHints(painter->renderHints());
        QProxyStyle::drawPrimitive(element, &atOrigin, &onLook, widget);
        onLook.end();
        QPixmapCache::insert(key, look);
    }
    painter->drawPixmap(option->rect.topLeft(), look);
}

} // namespace ui
