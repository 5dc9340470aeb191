// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/fileaccess.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace quiz {

// A bank file read front to back through a fixed buffer, so memory grows with the
// longest line kept, never with the file. It is opened as ReadOnlyFile opens files: a
// regular file only, shared with readers, closed on every path.
//
// Line rules: a line ends at LF. A CR is never part of a text line: before LF it belongs
// to the line end, anywhere else it is dropped, and it ends no line, so a skipped line
// runs on to the next LF. Past the end every line reads empty and every number 0.
class BankStream {
public:
    // `linesWanted`: how many lines the reader means to read or pass, if it knows.
    explicit BankStream(std::string_view fileName, std::uint64_t linesWanted = UINT64_MAX);
    BankStream(const BankStream&) = delete;
    BankStream& operator=(const BankStream&) = delete;

    void readLine(std::string& line);
    void skipLine();
    // Stops early at the end, so a block far beyond a short file costs nothing extra.
    void skipLines(std::uint64_t count);
    // Skips bytes up to 0x20 across line ends, takes at most 32 bytes up to the next
    // such byte, discards the rest of the line, then converts; "Invalid numeric input"
    // when the run is no number.
    std::int32_t readNumber();

    bool atEnd();
    // 1-based number of the line the next byte belongs to.
    long lineNo() const { return line_; }

    void close();

private:
    bool fill();
    bool unmarkedUpTo(const char* upTo);

    // Allocated before the file is opened, so a failed allocation holds no file.
    std::unique_ptr<char[]> buffer_;
    ReadOnlyFile file_;
    std::size_t nextRead_;
    const char* pos_ = nullptr;
    const char* end_ = nullptr;
    const char* unmarked_ = nullptr; // the buffer holds no end mark before this
    bool drained_ = false;
    long line_ = 1;
};

} // namespace quiz
