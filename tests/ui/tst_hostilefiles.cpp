// SPDX-License-Identifier: GPL-3.0-or-later
// Files a player or a broken disk might leave where the game looks for its pictures and
// banks. Runs on POSIX systems only: it makes named pipes and links to devices.

#include "quiz/bankstream.h"
#include "quiz/blockreader.h"
#include "quiz/failure.h"
#include "ui/picture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

enum class Target { Picture, Bank };

// Makes the hostile file in the folder and returns its name there.
using MakeFile = std::function<QString(const QDir&)>;

QByteArray le32(std::uint32_t v)
{
    const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    return QByteArray(b, 4);
}

QByteArray le16(std::uint16_t v)
{
    const char b[2] = {char(v), char(v >> 8)};
    return QByteArray(b, 2);
}

// A file header and a 40-byte info header with the given fields, pixels right after.
QByteArray bitmapHeaders(std::int32_t width, std::int32_t height, std::uint16_t bits, std::uint32_t compression = 0,
                         std::uint32_t imageSize = 0)
{
    return "BM" + le32(0) + le32(0) + le32(54) + le32(40) + le32(std::uint32_t(width)) + le32(std::uint32_t(height))
           + le16(1) + le16(bits) + le32(compression) + le32(imageSize) + le32(2835) + le32(2835) + le32(0) + le32(0);
}

// A valid 3 x 2 24-bit bitmap: 54 header bytes, two rows padded to 12 bytes.
QByteArray validBitmap(QColor colour)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

QString write(const QDir& folder, const QString& name, const QByteArray& bytes)
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write a fixture");
    return name;
}

MakeFile contents(const QByteArray& bytes)
{
    return [=](const QDir& folder) { return write(folder, QStringLiteral("x.bmp"), bytes); };
}

MakeFile fifo(const char* name)
{
    return [=](const QDir& folder) {
        if (::mkfifo(QFile::encodeName(folder.filePath(name)).constData(), 0600) != 0)
            throw std::runtime_error("mkfifo failed");
        return QString::fromLatin1(name);
    };
}

// A socket bound to the name, as a program that serves on it leaves it.
MakeFile socketNamed(const char* name)
{
    return [=](const QDir& folder) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        if (std::size_t(path.size()) >= sizeof address.sun_path)
            throw std::runtime_error("socket path too long");
        std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        if (fd >= 0)
            ::close(fd);
        if (!bound)
            throw std::runtime_error("cannot bind a socket");
        return QString::fromLatin1(name);
    };
}

MakeFile linkTo(const char* target, const char* name)
{
    return [=](const QDir& folder) {
        std::filesystem::create_symlink(target, folder.filePath(name).toStdString());
        return QString::fromLatin1(name);
    };
}

MakeFile folderNamed(const char* name)
{
    return [=](const QDir& folder) {
        folder.mkdir(name);
        return QString::fromLatin1(name);
    };
}

// A file of that many bytes that takes no room on disk, with `start` at its start.
MakeFile sparse(const char* name, const QByteArray& start, std::uintmax_t size)
{
    return [=](const QDir& folder) {
        write(folder, name, start);
        std::filesystem::resize_file(folder.filePath(name).toStdString(), size);
        return QString::fromLatin1(name);
    };
}

// A bank that reads fine once and is gone at the next draw.
MakeFile removedAfterADraw(const char* name)
{
    return [=](const QDir& folder) {
        const QString file = folder.filePath(write(folder, name, "h\na\nb\nc\n1\nA\n0\nB\n0\nC\nref\n"));
        if (quiz::readBlock(file.toStdString(), 0).part1 != "a")
            throw std::runtime_error("the first draw went wrong");
        QFile::remove(file);
        return QString::fromLatin1(name);
    };
}

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

long peakResidentKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A picture's "Cannot open file" text; %1 stands for the file's full path.
QString cannotOpen(int error)
{
    return QStringLiteral("Cannot open file \"%1\". ") + reason(error);
}

constexpr long boundKb = 32 * 1024;

// ASan holds freed memory back on purpose, so there a line grown by doubling keeps every
// smaller buffer it outgrew: only the bound on a single buffer's growth says nothing there.
// gcc says so with __SANITIZE_ADDRESS__, clang through __has_feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TIVELMAR_ASAN
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(TIVELMAR_ASAN)
constexpr bool freedMemoryHeldBack = true;
#else
constexpr bool freedMemoryHeldBack = false;
#endif

} // namespace

Q_DECLARE_METATYPE(MakeFile)
Q_DECLARE_METATYPE(Target)

class HostileFilesTest : public QObject {
    Q_OBJECT
private slots:
    void failsAtOnceKeepingWhatWasThere_data();
    void failsAtOnceKeepingWhatWasThere();
    void sparseGigabyteFilesReadOnlyWhatTheyNeed();
    void reasonReadsInAnEightBitLocale_data();
    void reasonReadsInAnEightBitLocale();
};

void HostileFilesTest::failsAtOnceKeepingWhatWasThere_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<MakeFile>("make");
    QTest::addColumn<QString>("failure");

    const auto picture = Target::Picture;
    const auto bank = Target::Bank;
    const QString notValid = QStringLiteral("Bitmap image is not valid");
    const QString cutShort = QStringLiteral("Stream read error");
    const QString tooLarge = QStringLiteral("Bank file too large: a draw reads at most 64 MiB");

    // Special files: a pipe used to block the open until a writer came, /dev/zero to be
    // read until memory or patience ran out.
    // Once told "Permission denied", which sent the player to the file's permissions.
    const QString notRegular = QStringLiteral("Cannot open file \"%1\". Not a regular file");
    QTest::addRow("picture_named_pipe") << picture << fifo("back2.bmp") << notRegular;
    QTest::addRow("picture_link_to_dev_zero") << picture << linkTo("/dev/zero", "back2.bmp") << notRegular;
    QTest::addRow("picture_link_to_dev_null") << picture << linkTo("/dev/null", "b1.bmp") << notRegular;
    QTest::addRow("picture_socket") << picture << socketNamed("b3.bmp") << notRegular;
    QTest::addRow("picture_folder") << picture << folderNamed("b2.bmp") << cannotOpen(EISDIR);
    QTest::addRow("bank_named_pipe") << bank << fifo("u.zol") << "File access denied";
    QTest::addRow("bank_link_to_dev_zero") << bank << linkTo("/dev/zero", "u.zol") << "File access denied";
    QTest::addRow("bank_link_to_dev_null") << bank << linkTo("/dev/null", "m.zol") << "File access denied";
    QTest::addRow("bank_socket") << bank << socketNamed("u.zol") << "File access denied";
    QTest::addRow("bank_folder") << bank << folderNamed("g.zol") << "File access denied";
    // Read to its end, such a bank froze every draw for half a minute.
    QTest::addRow("bank_sparse_16_gib_header_never_ends")
        << bank << sparse("u.zol", "header ", std::uintmax_t(16) << 30) << tooLarge;
    QTest::addRow("bank_removed_between_draws") << bank << removedAfterADraw("u.zol") << "File not found";

    // Sizes: the product of these used to overflow a signed 64-bit stride * height.
    QTest::addRow("size_overflowing_stride_times_height")
        << picture << contents(bitmapHeaders(2147483647, 2147483647, 32) + QByteArray(64, '\0')) << notValid;
    QTest::addRow("width_negative") << picture << contents(bitmapHeaders(-3, 2, 24) + QByteArray(24, '\0')) << notValid;
    QTest::addRow("height_most_negative")
        << picture << contents(bitmapHeaders(3, std::numeric_limits<std::int32_t>::min(), 24) + QByteArray(24, '\0'))
        << notValid;
    QTest::addRow("picture_past_the_ceiling") << picture << contents(bitmapHeaders(4096, 4097, 32)) << notValid;
    QTest::addRow("packed_size_past_the_ceiling")
        << picture << contents(bitmapHeaders(3, 2, 8, 1, 0xffffffff) + QByteArray(1024, '\0')) << notValid;
    QTest::addRow("packed_without_size") << picture << contents(bitmapHeaders(3, 2, 8, 1, 0) + QByteArray(1024, '\0'))
                                         << notValid;
    QTest::addRow("pixels_promised_past_the_end")
        << picture << contents(bitmapHeaders(1000, 1000, 24) + QByteArray(1000, '\0')) << cutShort;

    // Cut inside each field of the two headers, and inside the pixels.
    const struct {
        const char* field;
        int offset;
    } fields[] = {
        {"type", 0},      {"file_size", 2},  {"reserved", 6},     {"pixel_offset", 10}, {"info_size", 14},
        {"width", 18},    {"height", 22},    {"planes", 26},      {"bits", 28},         {"compression", 30},
        {"image_size", 34}, {"x_density", 38}, {"y_density", 42}, {"colours_used", 46}, {"colours_important", 50},
        {"pixels", 54},
    };
    const QByteArray good = validBitmap(Qt::red);
    for (const auto& field : fields)
        QTest::addRow("cut_in_%s", field.field) << picture << contents(good.left(field.offset + 1)) << cutShort;
}

// Each hostile file fails at once with its text; the picture keeps its previous look, the
// bank's slots what the last draw put there, and memory stays where it was.
void HostileFilesTest::failsAtOnceKeepingWhatWasThere()
{
    QFETCH(Target, target);
    QFETCH(MakeFile, make);
    QFETCH(QString, failure);

    QTemporaryDir temporary;
    const QDir folder(temporary.path());
    const QString file = folder.filePath(make(folder));
    const QString expected = failure.contains(u"%1") ? failure.arg(QFileInfo(file).absoluteFilePath()) : failure;
    const long peakBefore = peakResidentKb();

    QString text = QStringLiteral("no failure");
    if (target == Target::Picture) {
        ui::Picture picture(nullptr);
        picture.loadFromFile(folder.filePath(write(folder, QStringLiteral("previous.bmp"), validBitmap(Qt::blue))));
        const QImage previous = picture.image();
        try {
            picture.loadFromFile(file);
        } catch (const quiz::Failure& f) {
            text = QString::fromStdString(f.what());
        }
        QCOMPARE(picture.image(), previous);
    } else {
        quiz::Question question{"part1", "part2", "part3", {{{"A", 1}, {"B", 0}, {"C", 2}}}, "Iov 1:1"};
        const quiz::Question previous = question;
        try {
            quiz::readBlock(file.toStdString(), 0, quiz::BlockSlots::of(question));
        } catch (const quiz::Failure& f) {
            text = QString::fromStdString(f.what());
        }
        QVERIFY(question == previous);
    }
    QCOMPARE(text, expected);
    QVERIFY2(peakResidentKb() - peakBefore < boundKb, "the peak of resident memory grew");
}

// A gigabyte of zeros behind a small picture's headers, and as the answer of a bank's
// first block: the picture loads from its first 78 bytes and holds no more than a buffer
// of it; the bank's draw stops at the ceiling, leaves that answer empty and holds no more
// than the line it read up to there.
void HostileFilesTest::sparseGigabyteFilesReadOnlyWhatTheyNeed()
{
    QTemporaryDir temporary;
    const QDir folder(temporary.path());
    constexpr std::uintmax_t gigabyte = std::uintmax_t(1) << 30;
    const QString pictureFile = folder.filePath(sparse("back2.bmp", validBitmap(Qt::green), gigabyte)(folder));
    const QString bankFile = folder.filePath(sparse("u.zol", "header\nq\n\n\n1\n", gigabyte)(folder));
    long peakBefore = peakResidentKb();

    ui::Picture picture(nullptr);
    picture.loadFromFile(pictureFile);
    QCOMPARE(picture.image().size(), QSize(3, 2));
    QCOMPARE(picture.image().pixelColor(2, 1), QColor(Qt::green));
    QVERIFY2(peakResidentKb() - peakBefore < boundKb, "the peak of resident memory grew");

    peakBefore = peakResidentKb();
    quiz::Question question;
    QString text;
    try {
        quiz::readBlock(bankFile.toStdString(), 0, quiz::BlockSlots::of(question));
    } catch (const quiz::Failure& f) {
        text = QString::fromStdString(f.what());
    }
    QCOMPARE(text, QStringLiteral("Bank file too large: a draw reads at most 64 MiB"));
    QCOMPARE(question.part1, "q");
    QCOMPARE(question.answers[0], (quiz::raspuns{"", 1}));
    // The line grows by doubling: at most twice the ceiling, however long the file.
    QVERIFY2(freedMemoryHeldBack || peakResidentKb() - peakBefore < long(2 * quiz::maxBankBytes / 1024) + boundKb,
             "the draw held more than the line up to the ceiling");
}

void HostileFilesTest::reasonReadsInAnEightBitLocale_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("charset");
    QTest::addRow("turkish_iso_8859_9") << "tr_TR" << "ISO-8859-9";
    QTest::addRow("russian_koi8_r") << "ru_RU" << "KOI8-R";
}

// The system's reason came in the locale's character set and was read as UTF-8: its letters
// beyond ASCII showed as replacement characters.
void HostileFilesTest::reasonReadsInAnEightBitLocale()
{
    QFETCH(QString, language);
    QFETCH(QString, charset);
    const QString locale = language + u'.' + charset;
    QTemporaryDir locales;
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"), {"-i", language, "-f", charset, locales.filePath(locale)});
    if (!localedef.waitForFinished(120000) || localedef.exitCode() != 0 || !QDir(locales.filePath(locale)).exists())
        QSKIP("localedef cannot make the locale here");

    const QByteArray previousLocPath = qgetenv("LOCPATH");
    const QByteArray previousLanguage = qgetenv("LANGUAGE");
    const std::string previousLocale = std::setlocale(LC_ALL, nullptr);
    const auto restore = qScopeGuard([&] {
        std::setlocale(LC_ALL, previousLocale.c_str());
        previousLocPath.isNull() ? qunsetenv("LOCPATH") : qputenv("LOCPATH", previousLocPath);
        previousLanguage.isNull() ? qunsetenv("LANGUAGE") : qputenv("LANGUAGE", previousLanguage);
    });
    qputenv("LOCPATH", QFile::encodeName(locales.path()));
    qunsetenv("LANGUAGE");
    if (!std::setlocale(LC_ALL, locale.toLatin1().constData()))
        QSKIP("the locale made does not load");
    const QByteArray local = std::strerror(ENOENT);
    if (std::all_of(local.begin(), local.end(), [](char c) { return uchar(c) < 0x80; }))
        QSKIP("the system's messages are not translated into the locale's language");
    QString expected = QStringDecoder(charset.toLatin1().constData()).decode(local);
    while (expected.endsWith(u'.'))
        expected.chop(1);

    QTemporaryDir temporary;
    const QString file = QDir(temporary.path()).filePath(QStringLiteral("b1.bmp"));
    QString text;
    try {
        ui::Picture(nullptr).loadFromFile(file);
    } catch (const quiz::Failure& f) {
        text = QString::fromStdString(f.what());
    }
    QCOMPARE(text, QStringLiteral("Cannot open file \"%1\". %2").arg(file, expected));
}

QTEST_MAIN(HostileFilesTest)
#include "tst_hostilefiles.moc"
