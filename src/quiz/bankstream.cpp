#include "quiz/bankstream.h"

#include "quiz/failure.h"
#include "quiz/numberparse.h"

#include <algorithm>
#include <cstring>

namespace quiz {

namespace {

constexpr std::size_t bufferSize = 64 * 1024;
constexpr std::size_t maxNumberRun = 32;
constexpr char endOfFileMark = 0x1a;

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
    const std::size_t got = file_.read(buffer_.get(), bufferSize);
    pos_ = buffer_.get();
    end_ = pos_ + got;
    // 0x1A is the old end-of-file mark: the file ends at its first 0x1A, and everything
    // from there on reads as past the end. A mark after the last line changes nothing.
    if (const void* mark = std::memchr(pos_, endOfFileMark, got)) {
        end_ = static_cast<const char*>(mark);
        drained_ = true;
    }
    if (got == 0)
        drained_ = true;
    return pos_ != end_;
}

bool BankStream::atEnd()
{
    return pos_ == end_ && !fill();
}

void BankStream::readLine(std::string& line)
{
    line.clear();
    while (!atEnd()) {
        const auto* lf = static_cast<const char*>(std::memchr(pos_, '\n', static_cast<std::size_t>(end_ - pos_)));
        if (lf) {
            line.append(pos_, lf);
            pos_ = lf + 1;
            ++line_;
            break;
        }
        line.append(pos_, end_);
        pos_ = end_;
    }
    std::erase(line, '\r');
}

void BankStream::skipLine()
{
    while (!atEnd()) {
        const auto* lf = static_cast<const char*>(std::memchr(pos_, '\n', static_cast<std::size_t>(end_ - pos_)));
        if (lf) {
            pos_ = lf + 1;
            ++line_;
            return;
        }
        pos_ = end_;
    }
}

void BankStream::skipLines(std::uint64_t count)
{
    for (; count > 0 && !atEnd(); --count)
        skipLine();
}

std::int32_t BankStream::readNumber()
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

    const auto value = parseNumber(std::string_view(run, length));
    if (!value)
        throw Failure("Invalid numeric input");
    return *value;
}

} // namespace quiz
