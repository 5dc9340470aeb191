#include "ui/picture.h"

#include "ui/bitmapfile.h"

#include <QPainter>

namespace ui {

Picture::Picture(QWidget* parent, const QString& embedded)
    : QWidget(parent), image_(embedded.isEmpty() ? QImage() : QImage(embedded))
{
    setMouseTracking(true);
}

void Picture::loadFromFile(const QString& fileName)
{
    image_ = loadBitmapFile(fileName);
    update();
    emit loaded(fileName);
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, image_);
}

} // namespace ui
