#include "ui/bitmapfile.h"

#include "quiz/failure.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ui {
namespace {

constexpr qsizetype fileHeaderSize = 14;

[[noreturn]] void fail(const char* text) { throw quiz::Failure(text); }

[[noreturn]] void failToOpen(const QString& fileName, int error)
{
    QString reason = QString::fromLocal8Bit(std::strerror(error));
    while (reason.endsWith(u' ') || reason.endsWith(u'.'))
        reason.chop(1);
    const QString text = QStringLiteral("Cannot open file \"%1\". %2")
                             .arg(QFileInfo(fileName).absoluteFilePath(), reason);
    throw quiz::Failure(text.toStdString());
}

QByteArray readWhole(const QString& fileName)
{
    const QByteArray path = QFile::encodeName(fileName);
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        failToOpen(fileName, errno);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat info {};
    if (::fstat(fd, &info) != 0)
        failToOpen(fileName, errno);
    if (S_ISDIR(info.st_mode))
        failToOpen(fileName, EISDIR);

    QByteArray bytes;
    std::array<char, 65536> buffer;
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            failToOpen(fileName, errno);
        }
        if (n == 0)
            return bytes;
        bytes.append(buffer.data(), n);
    }
}

std::uint32_t le32(const QByteArray& b, qsizetype at)
{
    return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8
           | std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}

std::uint16_t le16(const QByteArray& b, qsizetype at)
{
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

// Qt's reader takes a file whose pixel rows stop early and fills the rest with whatever
// it likes; a bitmap is only accepted here when every byte its header promises is there.
void checkHeaders(const QByteArray& b)
{
    if (b.size() < fileHeaderSize)
        fail("Stream read error");
    if (b[0] != 'B' || b[1] != 'M')
        fail("Bitmap image is not valid");
    if (b.size() < fileHeaderSize + 4)
        fail("Stream read error");

    const std::uint32_t infoSize = le32(b, 14);
    if (infoSize != 12 && infoSize != 40 && infoSize != 52 && infoSize != 56 && infoSize != 108
        && infoSize != 124)
        fail("Bitmap image is not valid");
    if (b.size() < fileHeaderSize + qsizetype(infoSize))
        fail("Stream read error");

    std::int64_t width, height;
    unsigned planes, bits, compression = 0;
    std::int64_t imageSize = 0;
    if (infoSize == 12) {
        width = le16(b, 18);
        height = le16(b, 20);
        planes = le16(b, 22);
        bits = le16(b, 24);
    } else {
        width = std::int32_t(le32(b, 18));
        height = std::int32_t(le32(b, 22));
        planes = le16(b, 26);
        bits = le16(b, 28);
        compression = le32(b, 30);
        imageSize = le32(b, 34);
    }

    const bool knownDepth = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    const bool knownPacking = compression == 0 || (compression == 1 && bits == 8)
                              || (compression == 2 && bits == 4)
                              || (compression == 3 && (bits == 16 || bits == 32));
    if (planes != 1 || !knownDepth || !knownPacking || width <= 0 || height == 0)
        fail("Bitmap image is not valid");

    const std::int64_t pixelOffset = le32(b, 10);
    if (pixelOffset < fileHeaderSize + std::int64_t(infoSize))
        fail("Bitmap image is not valid");

    const bool rowPacked = compression == 0 || compression == 3;
    const std::int64_t stride = (width * bits + 31) / 32 * 4;
    const std::int64_t pixelBytes = rowPacked ? stride * (height < 0 ? -height : height) : imageSize;
    if (b.size() - pixelOffset < pixelBytes)
        fail("Stream read error");
}

} // namespace

QImage loadBitmapFile(const QString& fileName)
{
    const QByteArray bytes = readWhole(fileName);
    if (bytes.isEmpty())
        return {};
    checkHeaders(bytes);
    QImage image = QImage::fromData(bytes, "BMP");
    if (image.isNull())
        fail("Bitmap image is not valid");
    return image;
}

} // namespace ui
