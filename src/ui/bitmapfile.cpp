// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/bitmapfile.h"

#include "quiz/failure.h"
#include "quiz/fileaccess.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QFileInfo>

#include <algorithm>
#include <cstdint>
#include <string>

namespace ui {
namespace {

constexpr std::size_t fileHeaderSize = 14;
constexpr std::size_t infoSizeField = 4;

[[noreturn]] void fail(const char* text) { throw quiz::Failure(text); }

[[noreturn]] void failToOpen(const QString& fileName, const quiz::FileFailure& failure)
{
    QString reason = QString::fromStdString(quiz::systemMessage(failure.systemError()));
    while (!reason.isEmpty() && (reason.back().isSpace() || reason.back() == u'.'))
        reason.chop(1);
    const QString text = QStringLiteral("Cannot open file \"%1\". %2")
                             .arg(QFileInfo(fileName).absoluteFilePath(), reason);
    throw quiz::Failure(text.toStdString());
}

std::uint32_t le32(const std::string& b, std::size_t at)
{
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8
           | std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}

std::uint16_t le16(const std::string& b, std::size_t at)
{
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

bool isKnownInfoSize(std::uint32_t size)
{
    return size == 12 || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

// How many bytes from the start of the file the picture its headers describe takes, the
// pixels included. Qt's reader takes a file whose pixel rows stop early and fills the rest
// with whatever it likes, so every promised byte must be read before decoding.
std::uint64_t promisedBytes(const std::string& b)
{
    const std::uint32_t infoSize = le32(b, 14);
    std::uint64_t width = 0;
    std::uint64_t height = 0; // rows, whichever way they run
    unsigned planes, bits, compression = 0;
    std::uint64_t imageSize = 0;
    if (infoSize == 12) {
        width = le16(b, 18);
        height = le16(b, 20);
        planes = le16(b, 22);
        bits = le16(b, 24);
    } else {
        const auto signedWidth = std::int32_t(le32(b, 18));
        const auto signedHeight = std::int64_t(std::int32_t(le32(b, 22)));
        if (signedWidth > 0)
            width = std::uint64_t(signedWidth);
        height = std::uint64_t(signedHeight < 0 ? -signedHeight : signedHeight);
        planes = le16(b, 26);
        bits = le16(b, 28);
        compression = le32(b, 30);
        imageSize = le32(b, 34);
    }

    const bool knownDepth = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    const bool knownPacking = compression == 0 || (compression == 1 && bits == 8)
                              || (compression == 2 && bits == 4)
                              || (compression == 3 && (bits == 16 || bits == 32));
    if (planes != 1 || !knownDepth || !knownPacking || width == 0 || height == 0)
        fail("Bitmap image is not valid");

    // Width and height are below 2^32, so their product fits; once it is bounded, so are
    // the row sizes below.
    if (width * height > maxBitmapBytes / 4)
        fail("Bitmap image is not valid");

    const std::uint64_t pixelOffset = le32(b, 10);
    if (pixelOffset < fileHeaderSize + infoSize)
        fail("Bitmap image is not valid");

    std::uint64_t pixelBytes = imageSize;
    if (compression == 0 || compression == 3) {
        const std::uint64_t stride = (width * bits + 31) / 32 * 4;
        pixelBytes = stride * height;
    } else if (imageSize == 0) {
        // Run-length packed pixels have no size of their own; without the header's there
        // is no telling where they end.
        fail("Bitmap image is not valid");
    }
    if (pixelBytes > maxBitmapBytes || pixelOffset + pixelBytes > maxBitmapBytes)
        fail("Bitmap image is not valid");
    return pixelOffset + pixelBytes;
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

    if (!readUpTo(fileHeaderSize)) {
        if (bytes.empty())
            return {};
        fail("Stream read error");
    }
    if (bytes[0] != 'B' || bytes[1] != 'M')
        fail("Bitmap image is not valid");
    if (!readUpTo(fileHeaderSize + infoSizeField))
        fail("Stream read error");
    const std::uint32_t infoSize = le32(bytes, fileHeaderSize);
    if (!isKnownInfoSize(infoSize))
        fail("Bitmap image is not valid");
    if (!readUpTo(fileHeaderSize + infoSize))
        fail("Stream read error");
    if (!readUpTo(promisedBytes(bytes)))
        fail("Stream read error");

    // Only the BMP decoder: left to itself, Qt would try every other format it knows on
    // bytes the BMP decoder refuses.
    const QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull())
        fail("Bitmap image is not valid");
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
