// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the picture loader, once whole and once in pieces of varying
// size, and checks that both give the same pixels, that they show what Qt's reader shows
// for the bytes read, that only the picture texts come out, and that nothing past the
// ceiling is read or decoded.

#include "invariant.h"
#include "quiz/failure.h"
#include "ui/bitmapfile.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace {

struct Outcome {
    QImage image;
    std::string failure;
    std::size_t consumed = 0;
};

// Reads `bytes` through readBitmap, handing out at most `piece(i)` bytes on the i-th read.
template <typename Piece>
Outcome load(std::string_view bytes, Piece piece)
{
    Outcome outcome;
    std::size_t reads = 0;
    const ui::ReadSome read = [&](char* into, std::size_t size) {
        check(size > 0, "asked for no bytes");
        const std::size_t n = std::min({size, bytes.size() - outcome.consumed, piece(reads++)});
        std::memcpy(into, bytes.data() + outcome.consumed, n);
        outcome.consumed += n;
        return n;
    };
    try {
        outcome.image = ui::readBitmap(read);
    } catch (const quiz::Failure& failure) {
        outcome.failure = failure.what();
    }
    return outcome;
}

// Compared as they are painted: QImage's own == reads past the colour table of an
// indexed picture whose pixels point beyond it, which painting pads with black.
bool samePicture(const QImage& a, const QImage& b)
{
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

// Leaves freed memory of `size` bytes full of `fill`, where the next image of that size is
// placed: a decode that leaves pixels as allocated then shows other pixels than the last.
void dirtyFreedMemory(std::size_t size, char fill)
{
    std::memset(std::make_unique_for_overwrite<char[]>(size).get(), fill, size);
}

} // namespace

// Freed memory is handed out again at once, and new memory is left as it is, so that
// dirtyFreedMemory reaches the next decode.
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=0:thread_local_quarantine_size_kb=0:max_malloc_fill_size=0";
}

// Qt warns on every odd palette; the warnings would only slow the run down.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const Outcome whole = load(bytes, [](std::size_t) { return std::size_t(-1); });
    check(whole.failure.empty() || whole.failure == "Stream read error" || whole.failure == "Bitmap image is not valid",
          "unknown failure text");
    check(whole.failure.empty() || whole.image.isNull(), "an image came with a failure");
    check(whole.consumed <= ui::maxBitmapBytes, "read past the ceiling");
    if (size == 0)
        check(whole.failure.empty() && whole.image.isNull(), "no bytes are not an empty picture");
    if (whole.failure.empty() && size > 0) {
        check(!whole.image.isNull(), "no image and no failure");
        check(std::uint64_t(whole.image.width()) * std::uint64_t(whole.image.height()) <= ui::maxBitmapBytes / 4,
              "decoded past the ceiling");
        // The loader decodes the commonest layout by itself; it must show what Qt shows.
        check(samePicture(whole.image, ui::decodeWithQt(bytes.substr(0, whole.consumed))), "decoded otherwise than Qt's reader");
    }

    // A file hands its bytes out as the system likes; 1 to 7 bytes at a time here.
    if (!whole.image.isNull())
        dirtyFreedMemory(std::size_t(whole.image.sizeInBytes()), '\xa5');
    const Outcome pieces = load(bytes, [&](std::size_t i) { return std::size_t(1 + (size > 0 ? data[i % size] % 7 : 0)); });
    check(pieces.failure == whole.failure, "pieces fail otherwise than the whole");
    check(pieces.consumed == whole.consumed, "pieces read otherwise than the whole");
    check(samePicture(pieces.image, whole.image), "two decodes of the same bytes differ");
    return 0;
}
