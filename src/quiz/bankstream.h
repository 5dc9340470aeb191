// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/fileaccess.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quiz {

// No read of a bank goes past this many bytes: a thousand times the largest bank the game
// ships (69 KB), the ceiling of its pictures too. A draw far into a monstrous bank, or
// one whose line never ends, fails at once instead of reading for half a minute, and the
// lines a draw keeps stay within it.
inline constexpr std::uint64_t maxBankBytes = 64 * 1024 * 1024;

// A bank file read front to back through a fixed buffer, so memory grows with the
// longest line kept, never with the file. It is opened as ReadOnlyFile opens files: a
// regular file only, shared with readers, closed on every path.
//
// Line rules: a line ends at LF. A CR is never part of a text line: before LF it belongs
// to the line end, anywhere else it is dropped, and it ends no line, so a skipped line
// runs on to the next LF. Past the end every line reads empty and every number 0. A read
// that needs a byte past maxBankBytes fails with "Bank file too large".
class BankStream {
public:
    explicit BankStream(std::string_view fileName);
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
    // The same reading, without the failure: empty when the run is no number.
    std::optional<std::int32_t> tryReadNumber();

    bool atEnd();
    // 1-based number of the line the next byte belongs to.
    long lineNo() const { return line_; }

    void close();

private:
    bool fill();
    void appendLine(std::string& line);
    bool unmarkedUpTo(const char* upTo);

    // Allocated before the file is opened, so a failed allocation holds no file.
    std::unique_ptr<char[]> buffer_;
    ReadOnlyFile file_;
    std::uint64_t readSoFar_ = 0;
    const char* pos_ = nullptr;
    const char* end_ = nullptr;
    const char* unmarked_ = nullptr; // the buffer holds no end mark before this
    bool drained_ = false;
    long line_ = 1;
};

} // namespace quiz
