// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

#include <cstddef>
#include <functional>
#include <string_view>

namespace ui {

// Neither a bitmap file nor the picture it decodes to may be larger than this: far above
// any picture the game shows, far below what would strain the machine.
inline constexpr std::size_t maxBitmapBytes = 64 * 1024 * 1024;

// Fills up to `size` bytes at `into` and says how many it gave; 0 only at the end.
using ReadSome = std::function<std::size_t(char* into, std::size_t size)>;

// Reads a Windows bitmap through `read`: its headers first, then the bytes they promise
// and not one more (a picture smaller than the 54 bytes of the common headers may have
// those read in full). Throws quiz::Failure with the player's text when the bytes stop early
// ("Stream read error") or are no valid bitmap ("Bitmap image is not valid"). No bytes at
// all give an empty image.
QImage readBitmap(const ReadSome& read);

// Qt's BMP decoder alone on a whole bitmap: a null image when it refuses the bytes. The
// loader leaves it the layouts it does not decode itself.
QImage decodeWithQt(std::string_view bytes);

// Same, from a file; a file that cannot be opened or read fails with "Cannot open file",
// its full path and the system's reason.
QImage loadBitmapFile(const QString& fileName);

} // namespace ui
