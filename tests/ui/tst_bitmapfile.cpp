// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"

#include "quiz/failure.h"
#include "ui/bitmapfile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

// A valid 3 x 2 24-bit bitmap: 14 + 40 header bytes, rows padded to 12 bytes.
QByteArray validBitmap()
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(QColor(10, 20, 30));
    image.setPixelColor(0, 0, QColor(200, 100, 50));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

void putLe(QByteArray& bytes, int at, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = char(value >> (8 * i) & 0xff);
}

// A 24-bit bitmap made byte by byte: `infoSize` header bytes, `gap` unused bytes before
// the pixels, rows bottom up unless `topDown`, each pixel and padding byte different.
QByteArray trueColourBitmap(int width, int height, int infoSize, int gap, bool topDown)
{
    const int stride = (width * 3 + 3) / 4 * 4;
    const int offset = 14 + infoSize + gap;
    QByteArray bytes(offset + stride * height, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    putLe(bytes, 2, quint32(bytes.size()), 4);
    putLe(bytes, 10, quint32(offset), 4);
    putLe(bytes, 14, quint32(infoSize), 4);
    putLe(bytes, 18, quint32(width), 4);
    putLe(bytes, 22, quint32(topDown ? -height : height), 4);
    putLe(bytes, 26, 1, 2);
    putLe(bytes, 28, 24, 2);
    for (int i = offset; i < bytes.size(); ++i)
        bytes[i] = char(i * 37 + 11);
    return bytes;
}

// A 2 x 2 bitmap with an information header of `infoSize` bytes: the 40-byte fields, then as
// far as the header reaches the red, green, blue and alpha masks and zeros; then `palette`
// and the rows of `pixels`, bottom row first.
QByteArray maskedBitmap(int infoSize, int bits, int compression, const quint32 (&masks)[4], const QByteArray& palette,
                        const QByteArray& pixels)
{
    QByteArray bytes(14 + infoSize, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    putLe(bytes, 10, quint32(14 + infoSize + palette.size()), 4);
    putLe(bytes, 14, quint32(infoSize), 4);
    putLe(bytes, 18, 2, 4);
    putLe(bytes, 22, 2, 4);
    putLe(bytes, 26, 1, 2);
    putLe(bytes, 28, quint32(bits), 2);
    putLe(bytes, 30, quint32(compression), 4);
    putLe(bytes, 46, quint32(palette.size() / 4), 4);
    for (int i = 0; i < 4 && 54 + 4 * i < 14 + infoSize; ++i)
        putLe(bytes, 54 + 4 * i, masks[i], 4);
    bytes += palette + pixels;
    putLe(bytes, 2, quint32(bytes.size()), 4);
    return bytes;
}

// The colours of the run-length tables: index 0 is what no run reaches.
const QColor rleColours[] = {QColor(10, 20, 30), QColor(200, 0, 0), QColor(0, 200, 0), QColor(0, 0, 200)};

// A run-length packed bitmap, RLE8 or RLE4 by `bits`, of the four colours above and the
// packed `stream`, whose size the header gives.
QByteArray runLengthBitmap(int bits, int width, int height, const QByteArray& stream)
{
    const int palette = 4 * 4;
    const int offset = 14 + 40 + palette;
    QByteArray bytes(offset, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    putLe(bytes, 2, quint32(offset + stream.size()), 4);
    putLe(bytes, 10, quint32(offset), 4);
    putLe(bytes, 14, 40, 4);
    putLe(bytes, 18, quint32(width), 4);
    putLe(bytes, 22, quint32(height), 4);
    putLe(bytes, 26, 1, 2);
    putLe(bytes, 28, quint32(bits), 2);
    putLe(bytes, 30, bits == 8 ? 1 : 2, 4);
    putLe(bytes, 34, quint32(stream.size()), 4);
    putLe(bytes, 46, 4, 4);
    for (int i = 0; i < 4; ++i)
        putLe(bytes, 54 + 4 * i, rleColours[i].rgb() & 0xffffff, 4);
    return bytes + stream;
}

QImage readFromBytes(const QByteArray& bytes)
{
    qsizetype at = 0;
    return ui::readBitmap([&](char* into, std::size_t size) {
        const auto n = std::min<qsizetype>(qsizetype(size), bytes.size() - at);
        std::copy_n(bytes.constData() + at, n, into);
        at += n;
        return std::size_t(n);
    });
}

// Leaves freed memory of `size` bytes full of `fill`, where the next image of that size
// is likely to be placed: a decoder that leaves pixels as allocated then shows them.
void dirtyFreedMemory(std::size_t size, char fill)
{
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < 8; ++i) {
        blocks.push_back(std::make_unique<char[]>(size));
        std::memset(blocks.back().get(), fill, size);
    }
}

QByteArray patched(QByteArray bytes, int at, QByteArray with)
{
    return bytes.replace(at, with.size(), with);
}

} // namespace

using Contents = std::function<QByteArray()>;
Q_DECLARE_METATYPE(Contents)

class BitmapFileTest : public QObject {
    Q_OBJECT
private slots:
    void failuresCarryThePlayersText_data();
    void failuresCarryThePlayersText();
    void readsAValidBitmap();
    void decodesTrueColourAsQtDoes_data();
    void decodesTrueColourAsQtDoes();
    void unreachedRunLengthPixelsTakeColourZero_data();
    void unreachedRunLengthPixelsTakeColourZero();
    void readsHeadersOfColourMasks_data();
    void readsHeadersOfColourMasks();
    void emptyFileIsAnEmptyPicture();
    void cannotOpenNamesFullPathAndReason_data();
    void cannotOpenNamesFullPathAndReason();

private:
    QTemporaryDir folder_;
};

void BitmapFileTest::failuresCarryThePlayersText_data()
{
    QTest::addColumn<Contents>("contents");
    QTest::addColumn<QString>("failure");
    const QByteArray good = validBitmap();
    QVERIFY(good.size() == 14 + 40 + 2 * 12);
    QTest::addRow("shorter_than_file_header") << Contents([=] { return good.left(13); }) << "Stream read error";
    QTest::addRow("one_byte") << Contents([] { return QByteArray("B"); }) << "Stream read error";
    QTest::addRow("not_a_bitmap") << Contents([] { return QByteArray("\x89PNG\r\n\x1a\nabcdefghijklmnop"); })
                                  << "Bitmap image is not valid";
    QTest::addRow("info_header_cut") << Contents([=] { return good.left(30); }) << "Stream read error";
    QTest::addRow("unknown_info_header_size") << Contents([=] { return patched(good, 14, QByteArray("\x29\0\0\0", 4)); })
                                              << "Bitmap image is not valid";
    QTest::addRow("zero_width") << Contents([=] { return patched(good, 18, QByteArray(4, '\0')); })
                                << "Bitmap image is not valid";
    QTest::addRow("odd_depth") << Contents([=] { return patched(good, 28, QByteArray("\x07\0", 2)); })
                               << "Bitmap image is not valid";
    QTest::addRow("unknown_compression") << Contents([=] { return patched(good, 30, QByteArray("\x09\0\0\0", 4)); })
                                         << "Bitmap image is not valid";
    QTest::addRow("pixels_inside_header") << Contents([=] { return patched(good, 10, QByteArray("\x10\0\0\0", 4)); })
                                          << "Bitmap image is not valid";
    // Qt's reader would show such a file, with made-up pixels for the missing row.
    QTest::addRow("pixel_array_one_byte_short") << Contents([=] { return good.chopped(1); }) << "Stream read error";
    // Qt gives up on an absolute run that the stream cuts short.
    QTest::addRow("rle8_cut_inside_absolute_run")
        << Contents([] { return runLengthBitmap(8, 4, 2, QByteArray("\0\3\2", 3)); }) << "Bitmap image is not valid";
    QTest::addRow("pixel_offset_beyond_file") << Contents([=] { return patched(good, 10, QByteArray("\xff\0\0\0", 4)); })
                                              << "Stream read error";
}

void BitmapFileTest::failuresCarryThePlayersText()
{
    QFETCH(Contents, contents);
    QFETCH(QString, failure);
    const QString name = folder_.filePath(QStringLiteral("x.bmp"));
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents());
    file.close();
    try {
        ui::loadBitmapFile(name);
        QFAIL("the file loaded");
    } catch (const quiz::Failure& f) {
        QCOMPARE(QString::fromStdString(f.what()), failure);
    }
}

void BitmapFileTest::readsAValidBitmap()
{
    const QString name = folder_.filePath(QStringLiteral("good.bmp"));
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(validBitmap());
    file.close();
    const QImage image = ui::loadBitmapFile(name);
    QCOMPARE(image.size(), QSize(3, 2));
    QCOMPARE(image.pixelColor(0, 0), QColor(200, 100, 50));
    QCOMPARE(image.pixelColor(2, 1), QColor(10, 20, 30));
}

// The loader decodes plain 24-bit bitmaps, the looks' own layout, without Qt's reader.
void BitmapFileTest::decodesTrueColourAsQtDoes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    for (int width = 1; width <= 4; ++width)
        QTest::addRow("width_%d_padded_to_words", width) << trueColourBitmap(width, 3, 40, 0, false);
    QTest::addRow("top_down") << trueColourBitmap(5, 4, 40, 0, true);
    QTest::addRow("gap_before_pixels") << trueColourBitmap(3, 2, 40, 7, false);
    QTest::addRow("v4_header") << trueColourBitmap(3, 2, 108, 0, false);
    QTest::addRow("v5_header_top_down") << trueColourBitmap(3, 2, 124, 0, true);
    QTest::addRow("look_size") << trueColourBitmap(199, 61, 40, 0, false);
    for (const char* shipped : {"back_prima.bmp", "back2.bmp", "b1.bmp", "b2.bmp", "b3.bmp"}) {
        QFile file(QStringLiteral(TIVELMAR_DATA_DIR "/") + QLatin1String(shipped));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTest::addRow("shipped_%s", shipped) << file.readAll();
    }
}

void BitmapFileTest::decodesTrueColourAsQtDoes()
{
    QFETCH(QByteArray, bytes);
    const QImage loaded = readFromBytes(bytes);
    const QImage byQt = QImage::fromData(bytes, "BMP");
    QVERIFY(!byQt.isNull());
    QCOMPARE(loaded.convertToFormat(QImage::Format_RGB32), byQt.convertToFormat(QImage::Format_RGB32));
}

void BitmapFileTest::unreachedRunLengthPixelsTakeColourZero_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Palette indexes, top row first.
    QTest::addColumn<QStringList>("pixels");
    const QStringList blank = {"0000", "0000"};
    QTest::addRow("rle8_end_of_picture_at_once") << runLengthBitmap(8, 4, 2, QByteArray("\0\1", 2)) << blank;
    QTest::addRow("rle4_end_of_picture_at_once") << runLengthBitmap(4, 4, 2, QByteArray("\0\1", 2)) << blank;
    QTest::addRow("rle8_only_end_of_line_codes") << runLengthBitmap(8, 4, 2, QByteArray("\0\0\0\0\0\0", 6)) << blank;
    QTest::addRow("rle8_cut_short_after_a_run")
        << runLengthBitmap(8, 4, 2, QByteArray("\2\1", 2)) << QStringList{"0000", "1100"};
    QTest::addRow("rle4_cut_short_after_a_run")
        << runLengthBitmap(4, 4, 2, QByteArray("\3\x12", 2)) << QStringList{"0000", "1210"};
    QTest::addRow("rle8_delta_skips_pixels")
        << runLengthBitmap(8, 4, 2, QByteArray("\0\2\1\1\1\3\0\1", 8)) << QStringList{"0300", "0000"};
    QTest::addRow("rle8_run_past_the_row")
        << runLengthBitmap(8, 4, 2, QByteArray("\x09\2\0\1", 4)) << QStringList{"0000", "2222"};
    QTest::addRow("rle4_run_past_the_row")
        << runLengthBitmap(4, 4, 2, QByteArray("\x09\x31\0\1", 4)) << QStringList{"0000", "3131"};
    QTest::addRow("rle8_look_size_end_of_picture_at_once")
        << runLengthBitmap(8, 199, 61, QByteArray("\0\1", 2)) << QStringList(61, QString(199, u'0'));
}

// Qt's decoders leave the pixels no run reaches as they found the memory, so a picture
// showed different noise on every load.
void BitmapFileTest::unreachedRunLengthPixelsTakeColourZero()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, pixels);
    for (const char fill : {'\x5a', '\xa5'}) {
        dirtyFreedMemory(std::size_t(pixels.front().size() + 4) * std::size_t(pixels.size()), fill);
        const QImage image = readFromBytes(bytes);
        QCOMPARE(image.size(), QSize(int(pixels.front().size()), int(pixels.size())));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(image.pixelColor(x, y), rleColours[pixels[y][x].digitValue()]);
    }
}

void BitmapFileTest::readsHeadersOfColourMasks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The same picture with the 108-byte header that Qt's reader knows.
    QTest::addColumn<QByteArray>("reference");
    QTest::addColumn<QColor>("topLeft");
    const struct {
        const char* name;
        int bits;
        int compression;
        quint32 masks[4];
        QByteArray palette;
        // Rows bottom up, each padded to four bytes.
        QByteArray pixels;
        QColor topLeft;
    } layouts[] = {
        {"16_bit_565_fields", 16, 3, {0xf800, 0x07e0, 0x001f, 0}, {}, QByteArray("\x1f\0\xe0\x07\0\xf8\xff\xff", 8),
         QColor(248, 0, 0)},
        {"32_bit_fields_with_alpha", 32, 3, {0xff0000, 0xff00, 0xff, 0xff000000}, {},
         QByteArray("\1\2\3\xff\4\5\6\xff\x30\x20\x10\x80\7\x8\x9\xff", 16), QColor(0x10, 0x20, 0x30, 0x80)},
        {"24_bit_plain", 24, 0, {}, {}, QByteArray("\1\2\3\4\5\6\0\0\x30\x20\x10\7\x8\x9\0\0", 16),
         QColor(0x10, 0x20, 0x30)},
        {"8_bit_palette_after_the_header", 8, 0, {}, QByteArray("\x30\x20\x10\0\x60\x50\x40\0", 8),
         QByteArray("\1\1\0\0\0\1\0\0", 8), QColor(0x10, 0x20, 0x30)},
    };
    for (const auto& layout : layouts) {
        for (const int infoSize : {52, 56}) {
            // The shorter header holds no alpha mask: its picture is opaque.
            const quint32 held[4] = {layout.masks[0], layout.masks[1], layout.masks[2], infoSize == 56 ? layout.masks[3] : 0};
            QColor topLeft = layout.topLeft;
            if (!held[3])
                topLeft.setAlpha(255);
            QTest::addRow("%s_%d_byte_header", layout.name, infoSize)
                << maskedBitmap(infoSize, layout.bits, layout.compression, layout.masks, layout.palette, layout.pixels)
                << maskedBitmap(108, layout.bits, layout.compression, held, layout.palette, layout.pixels) << topLeft;
        }
    }
}

// Valid bitmaps with the headers of 52 and 56 bytes were refused as not valid.
void BitmapFileTest::readsHeadersOfColourMasks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, reference);
    QFETCH(QColor, topLeft);
    const QImage byQt = QImage::fromData(reference, "BMP");
    QCOMPARE(byQt.pixelColor(0, 0), topLeft);
    QImage loaded;
    try {
        loaded = readFromBytes(bytes);
    } catch (const quiz::Failure& f) {
        QFAIL(f.what());
    }
    QCOMPARE(loaded.convertToFormat(QImage::Format_ARGB32), byQt.convertToFormat(QImage::Format_ARGB32));
}

void BitmapFileTest::emptyFileIsAnEmptyPicture()
{
    const QString name = folder_.filePath(QStringLiteral("empty.bmp"));
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(ui::loadBitmapFile(name).isNull());
}

void BitmapFileTest::cannotOpenNamesFullPathAndReason_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::addRow("missing") << "missing.bmp" << systemReason(systemError::fileNotFound);
    QTest::addRow("folder") << "folder.bmp" << systemReason(systemError::folderOpened);
    QTest::addRow("missing_folder") << "nowhere/b1.bmp" << systemReason(systemError::pathNotFound);
}

void BitmapFileTest::cannotOpenNamesFullPathAndReason()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QDir(folder_.path()).mkpath(QStringLiteral("folder.bmp"));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder_.path());
    QString text;
    try {
        ui::loadBitmapFile(name);
    } catch (const quiz::Failure& f) {
        text = QString::fromStdString(f.what());
    }
    QDir::setCurrent(previous);
    const QString path = QDir::toNativeSeparators(QDir(folder_.path()).canonicalPath() + u'/' + name);
    QCOMPARE(text, QStringLiteral("Cannot open file \"%1\". %2").arg(path, reason));
}

QTEST_MAIN(BitmapFileTest)
#include "tst_bitmapfile.moc"
