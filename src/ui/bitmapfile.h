#pragma once

#include <QImage>
#include <QString>

namespace ui {

// Reads a Windows bitmap file whole. Throws quiz::Failure with the text the player sees
// when the file cannot be opened, is cut short or is no valid bitmap. A 0-byte file gives
// an empty image.
QImage loadBitmapFile(const QString& fileName);

} // namespace ui
