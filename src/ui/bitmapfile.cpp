// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bitmapfile.h"

#include "quiz/failure.h"
#include "quiz/fileaccess.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QImageReader>
#include <QFileInfo>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace ui {
namespace {

constexpr std::size_t fileHeaderSize = 14;
constexpr std::size_t infoSizeField = 4;
constexpr std::size_t commonInfoSize = 40;

[[noreturn]] void fail(const char* text) { throw quiz::Failure(text); }

// A pipe, a device or a socket is turned away as access refused, which would send the player
// to the file's permissions.
QString reasonOf(const QString& fileName, const quiz::FileFailure& failure)
{
    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile() && !info.isDir())
        return QStringLiteral("Not a regular file");
    return QString::fromStdString(quiz::systemMessage(failure.systemError()));
}

[[noreturn]] void failToOpen(const QString& fileName, const quiz::FileFailure& failure)
{
    QString reason = reasonOf(fileName, failure);
    while (!reason.isEmpty() && (reason.back().isSpace() || reason.back() == u'.'))
        reason.chop(1);
    const QString text = QStringLiteral("Cannot open file \"%1\". %2")
                             .arg(QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath()), reason);
    throw quiz::Failure(text.toStdString());
}

std::uint32_t le32(std::string_view b, std::size_t at)
{
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8
           | std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}

std::uint16_t le16(std::string_view b, std::size_t at)
{
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

void putLe32(std::string& b, std::size_t at, std::uint32_t value)
{
    for (std::size_t i = 0; i < 4; ++i)
        b[at + i] = char(value >> (8 * i) & 0xff);
}

bool isKnownInfoSize(std::uint32_t size)
{
    return size == 12 || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

// What the headers say of the pixels; `end` is how many bytes from the start of the file
// the picture takes, the pixels included.
struct Layout {
    std::uint32_t infoSize = 0;
    std::uint64_t width = 0;
    std::uint64_t rows = 0;
    bool topDown = false;
    unsigned bits = 0;
    unsigned compression = 0;
    std::uint64_t pixelOffset = 0;
    std::uint64_t end = 0;

    // Unpacked rows are padded to whole 32-bit words.
    std::uint64_t rowBytes() const { return (width * bits + 31) / 32 * 4; }
};

// Qt's reader takes a file whose pixel rows stop early and fills the rest with whatever it
// likes, so every promised byte must be read before decoding.
Layout pixelLayout(const std::string& b)
{
    Layout layout;
    const std::uint32_t infoSize = layout.infoSize = le32(b, 14);
    unsigned planes;
    std::uint64_t imageSize = 0;
    if (infoSize == 12) {
        layout.width = le16(b, 18);
        layout.rows = le16(b, 20);
        planes = le16(b, 22);
        layout.bits = le16(b, 24);
    } else {
        const auto signedWidth = std::int32_t(le32(b, 18));
        const auto signedHeight = std::int64_t(std::int32_t(le32(b, 22)));
        if (signedWidth > 0)
            layout.width = std::uint64_t(signedWidth);
        layout.rows = std::uint64_t(signedHeight < 0 ? -signedHeight : signedHeight);
        layout.topDown = signedHeight < 0;
        planes = le16(b, 26);
        layout.bits = le16(b, 28);
        layout.compression = le32(b, 30);
        imageSize = le32(b, 34);
    }
    const unsigned bits = layout.bits;
    const unsigned compression = layout.compression;

    const bool knownDepth = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    const bool knownPacking = compression == 0 || (compression == 1 && bits == 8)
                              || (compression == 2 && bits == 4)
                              || (compression == 3 && (bits == 16 || bits == 32));
    if (planes != 1 || !knownDepth || !knownPacking || layout.width == 0 || layout.rows == 0)
        fail("Bitmap image is not valid");

    // Width and height are below 2^32, so their product fits; once it is bounded, so are
    // the row sizes below.
    if (layout.width * layout.rows > maxBitmapBytes / 4)
        fail("Bitmap image is not valid");

    layout.pixelOffset = le32(b, 10);
    if (layout.pixelOffset < fileHeaderSize + infoSize)
        fail("Bitmap image is not valid");

    std::uint64_t pixelBytes = imageSize;
    if (compression == 0 || compression == 3) {
        pixelBytes = layout.rowBytes() * layout.rows;
    } else if (imageSize == 0) {
        // Run-length packed pixels have no size of their own; without the header's there
        // is no telling where they end.
        fail("Bitmap image is not valid");
    }
    if (pixelBytes > maxBitmapBytes || layout.pixelOffset + pixelBytes > maxBitmapBytes)
        fail("Bitmap image is not valid");
    layout.end = layout.pixelOffset + pixelBytes;
    return layout;
}

// The looks of the next-question picture are read and decoded anew on every change, and
// they are plain 24-bit bitmaps: their rows are turned into the image here in one pass,
// at a fraction of what Qt's general reader costs. Qt decodes them to the same pixels;
// the picture fuzz target holds the two to it.
bool isPlainTrueColour(const Layout& layout)
{
    return layout.infoSize != 12 && layout.bits == 24 && layout.compression == 0;
}

// Qt's reader knows information headers of 12, 40, 108 and 124 bytes. Those of 52 and 56 bytes
// are the 40-byte one followed by the red, green and blue masks, and the alpha mask in the
// longer: Qt is given them as the 108-byte header, which holds the same four masks and then
// colour-space fields that are left empty. Everything after the header moves along with it.
std::string withWidenedHeader(std::string_view bytes)
{
    constexpr std::uint32_t wideSize = 108;
    const std::uint32_t infoSize = le32(bytes, fileHeaderSize);
    std::string wide(bytes.substr(0, fileHeaderSize + infoSize));
    wide.append(wideSize - infoSize, '\0');
    wide.append(bytes.substr(fileHeaderSize + infoSize));
    putLe32(wide, fileHeaderSize, wideSize);
    putLe32(wide, 10, le32(bytes, 10) + (wideSize - infoSize));
    return wide;
}

QImage decodePlainTrueColour(const std::string& b, const Layout& layout)
{
    QImage image(int(layout.width), int(layout.rows), QImage::Format_RGB32);
    if (image.isNull())
        fail("Bitmap image is not valid");
    const char* const pixels = b.data() + layout.pixelOffset;
    const std::uint64_t stride = layout.rowBytes();
    const std::uint64_t last = layout.width - 1;
    for (std::uint64_t row = 0; row < layout.rows; ++row) {
        const char* from = pixels + stride * (layout.topDown ? row : layout.rows - 1 - row);
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(int(row)));
        static_assert(std::endian::native == std::endian::little);
        // Blue, green, red in a row read as one little-endian word are the image's 0xffRRGGBB
        // once the next pixel's byte is overwritten. The last pixel of a row may end the file.
        for (std::uint64_t x = 0; x < last; ++x, from += 3) {
            std::uint32_t word;
            std::memcpy(&word, from, sizeof word);
            to[x] = word | 0xff000000u;
        }
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(from);
        to[last] = qRgb(bytes[2], bytes[1], bytes[0]);
    }
    return image;
}

} // namespace

QImage readBitmap(const ReadSome& read)
{
    std::string bytes;
    // Reads on until `bytes` holds `size` bytes; false when the input ends first. Growing
    // as the bytes arrive keeps a header's empty promise from costing memory.
    const auto readUpTo = [&](std::uint64_t size) {
        constexpr std::size_t chunk = 64 * 1024;
        while (bytes.size() < size) {
            const std::size_t at = bytes.size();
            const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(chunk, size - at));
            bytes.resize(at + want);
            const std::size_t got = read(bytes.data() + at, want);
            bytes.resize(at + std::min(got, want));
            if (got == 0)
                return false;
        }
        return true;
    };

    // Both headers of the common kind in one read; a picture of a core header and a few
    // pixels may end inside those bytes, so running short here is judged field by field.
    readUpTo(fileHeaderSize + commonInfoSize);
    if (bytes.empty())
        return {};
    if (bytes.size() < fileHeaderSize)
        fail("Stream read error");
    if (bytes[0] != 'B' || bytes[1] != 'M')
        fail("Bitmap image is not valid");
    if (bytes.size() < fileHeaderSize + infoSizeField)
        fail("Stream read error");
    const std::uint32_t infoSize = le32(bytes, fileHeaderSize);
    if (!isKnownInfoSize(infoSize))
        fail("Bitmap image is not valid");
    if (!readUpTo(fileHeaderSize + infoSize))
        fail("Stream read error");
    const Layout layout = pixelLayout(bytes);
    if (!readUpTo(layout.end))
        fail("Stream read error");
    if (isPlainTrueColour(layout))
        return decodePlainTrueColour(bytes, layout);
    const QImage image = decodeWithQt(bytes);
    if (image.isNull())
        fail("Bitmap image is not valid");
    return image;
}

QImage decodeWithQt(std::string_view bytes)
{
    if (bytes.size() >= fileHeaderSize + infoSizeField) {
        const std::uint32_t infoSize = le32(bytes, fileHeaderSize);
        if ((infoSize == 52 || infoSize == 56) && bytes.size() >= fileHeaderSize + infoSize)
            return decodeWithQt(withWidenedHeader(bytes));
    }
    // Only the BMP decoder: left to itself, Qt would try every other format it knows on
    // bytes the BMP decoder refuses.
    QBuffer buffer;
    buffer.setData(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    // Qt's decoders may write only some of the pixels (those the runs of a packed picture
    // reach, none at all for bit fields it cannot use) into an image they leave as
    // allocated; given one of the picture's size and format, Qt fills that one instead.
    // Cleared, the pixels left out show colour 0, as Windows draws them, and the same bytes
    // always give the same picture.
    QImage image;
    const QSize size = reader.size();
    if (reader.imageFormat() != QImage::Format_Invalid && size.width() > 0 && size.height() != 0) {
        image = QImage(size.width(), std::abs(size.height()), reader.imageFormat());
        image.fill(0);
    }
    if (!reader.read(&image))
        return {};
    return image;
}

QImage loadBitmapFile(const QString& fileName)
{
    try {
        quiz::ReadOnlyFile file(fileName.toStdString());
        return readBitmap([&](char* into, std::size_t size) { return file.read(into, size); });
    } catch (const quiz::FileFailure& failure) {
        failToOpen(fileName, failure);
    }
}

} // namespace ui
