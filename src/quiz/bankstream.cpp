// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/bankstream.h"

#include "quiz/failure.h"
#include "quiz/numberparse.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace quiz {

namespace {

constexpr std::size_t bufferSize = 64 * 1024;
constexpr std::size_t maxNumberRun = 32;
constexpr char endOfFileMark = 0x1a;

// Passes up to `count` line ends (LF) in [from, to) and returns one past the last one passed,
// or `to` when there are fewer; `passed` grows by how many it passed.
const char* passLineEnds(const char* from, const char* to, std::uint64_t count, std::uint64_t& passed)
{
    for (std::uint64_t left = count; left > 0; --left) {
        const auto* lf = static_cast<const char*>(std::memchr(from, '\n', static_cast<std::size_t>(to - from)));
        if (!lf)
            return to;
        from = lf + 1;
        ++passed;
    }
    return from;
}

bool isSkippedByNumbers(char c)
{
    return static_cast<unsigned char>(c) <= 0x20;
}

} // namespace

BankStream::BankStream(std::string_view fileName)
    : buffer_(std::make_unique_for_overwrite<char[]>(bufferSize))
    , file_(fileName)
    , pos_(buffer_.get())
    , end_(buffer_.get())
    , unmarked_(buffer_.get())
{
}

void BankStream::close()
{
    file_.close();
}

bool BankStream::fill()
{
    if (drained_)
        return false;
    const std::uint64_t wanted = std::min<std::uint64_t>(bufferSize, maxBankBytes - readSoFar_);
    if (wanted == 0) {
        char beyond;
        if (file_.read(&beyond, 1) != 0)
            throw Failure("Bank file too large: a draw reads at most " + std::to_string(maxBankBytes >> 20) + " MiB");
        drained_ = true;
        return false;
    }
    const std::size_t got = file_.read(buffer_.get(), static_cast<std::size_t>(wanted));
    readSoFar_ += got;
    pos_ = buffer_.get();
    end_ = pos_ + got;
    unmarked_ = pos_;
    drained_ = got == 0;
    return got != 0;
}

// 0x1A is the old end-of-file mark: the file ends at its first 0x1A, and everything from
// there on reads as past the end; a mark after the last line changes nothing. The buffer
// is searched for it only as far as it is used, once per stretch, so a read that stops
// early does not pay for the rest of the buffer.
bool BankStream::unmarkedUpTo(const char* upTo)
{
    if (upTo <= unmarked_)
        return true;
    if (const void* mark = std::memchr(unmarked_, endOfFileMark, static_cast<std::size_t>(upTo - unmarked_))) {
        end_ = static_cast<const char*>(mark);
        unmarked_ = end_;
        drained_ = true;
        return false;
    }
    unmarked_ = upTo;
    return true;
}

bool BankStream::atEnd()
{
    if (pos_ == end_ && !fill())
        return true;
    return !unmarkedUpTo(pos_ + 1);
}

void BankStream::readLine(std::string& line)
{
    line.clear();
    try {
        appendLine(line);
    } catch (const Failure&) {
        // As a flag that fails is left 0, a line that fails holds no part of it: cut by
        // the ceiling, it would keep 64 MiB.
        std::string().swap(line);
        throw;
    }
    std::erase(line, '\r');
}

void BankStream::appendLine(std::string& line)
{
    while (!atEnd()) {
        const auto* lf = static_cast<const char*>(std::memchr(pos_, '\n', static_cast<std::size_t>(end_ - pos_)));
        const char* stop = lf ? lf : end_;
        if (!unmarkedUpTo(stop)) {
            line.append(pos_, end_);
            pos_ = end_;
            break;
        }
        line.append(pos_, stop);
        if (lf) {
            pos_ = lf + 1;
            ++line_;
            break;
        }
        pos_ = end_;
    }
}

void BankStream::skipLine()
{
    skipLines(1);
}

void BankStream::skipLines(std::uint64_t count)
{
    while (count > 0 && !atEnd()) {
        const char* const start = pos_;
        std::uint64_t skipped = 0;
        const char* next = passLineEnds(pos_, end_, count, skipped);
        // A mark among the lines just passed ends the file there: only the lines ended
        // before it were skipped.
        if (!unmarkedUpTo(next)) {
            next = end_;
            skipped = static_cast<std::uint64_t>(std::count(start, end_, '\n'));
        }
        pos_ = next;
        line_ += static_cast<long>(skipped);
        count -= skipped;
    }
}

std::int32_t BankStream::readNumber()
{
    const auto value = tryReadNumber();
    if (!value)
        throw Failure("Invalid numeric input");
    return *value;
}

std::optional<std::int32_t> BankStream::tryReadNumber()
{
    for (;;) {
        if (atEnd())
            return 0;
        if (!isSkippedByNumbers(*pos_))
            break;
        if (*pos_ == '\n')
            ++line_;
        ++pos_;
    }

    char run[maxNumberRun];
    std::size_t length = 0;
    while (length < maxNumberRun && !atEnd() && !isSkippedByNumbers(*pos_))
        run[length++] = *pos_++;
    skipLine();

    return parseNumber(std::string_view(run, length));
}

} // namespace quiz
