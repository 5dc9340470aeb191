// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/picture.h"

#include "ui/accessibility.h"
#include "ui/bitmapfile.h"

#include <QPainter>

#include <cmath>

namespace ui {
namespace {

QString renderAtTwice(const QString& embedded)
{
    const qsizetype dot = embedded.lastIndexOf(u'.');
    return embedded.left(dot) + QStringLiteral("@2x") + embedded.mid(dot);
}

} // namespace

Picture::Picture(QWidget* parent, const QString& embedded) : QWidget(parent), embedded_(embedded)
{
    setMouseTracking(true);
    installAccessibleControls();
}

void Picture::loadFromFile(const QString& fileName)
{
    image_ = loadBitmapFile(fileName);
    embedded_.clear();
    update();
    emit loaded(fileName);
}

const QImage& Picture::image() const
{
    if (embedded_.isEmpty())
        return image_;
    // A scale of 1.25 draws the 2x render reduced, which stays sharper than 1x enlarged.
    const int scale = devicePixelRatioF() > 1 ? 2 : 1;
    if (scale != embeddedScale_) {
        image_ = QImage(scale == 2 ? renderAtTwice(embedded_) : embedded_);
        image_.setDevicePixelRatio(scale);
        embeddedScale_ = scale;
    }
    return image_;
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QImage& drawn = image();
    // Resampled where its pixels do not map whole onto the screen's, as at 1.25 or 1.5.
    const qreal ratio = devicePixelRatioF() / drawn.devicePixelRatio();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, ratio != std::floor(ratio));
    painter.drawImage(0, 0, drawn);
}

} // namespace ui
