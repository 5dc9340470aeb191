// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/failure.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quiz {

// What the game needs from the system to read a file, and the clock that seeds its draws,
// implemented once per platform (fileaccess_posix.cpp, fileaccess_windows.cpp). File names
// are UTF-8.

// A failed system call on a file. what() is the text a bank failure shows the player;
// the system's own error number and wording stay at hand for other callers.
class FileFailure : public Failure {
public:
    FileFailure(int systemError, std::string_view fileName);
    int systemError() const { return systemError_; }

private:
    int systemError_;
};

// The player's text for a system error number on a bank: "File not found", "Invalid
// filename", "Too many open files", "File access denied" or "I/O error N".
std::string ioFailureText(int systemError, std::string_view fileName);

// The system's own description of an error number, in UTF-8, without a line end.
std::string systemMessage(int systemError);

// A regular file opened read-only, so that other programs may read it meanwhile but not
// write it. Anything else of that name (a folder, a pipe, a socket, a device) fails at once and
// without waiting, as access refused. Every failure throws FileFailure. The file is
// closed when the object goes away, on failures too; close() closes it early and
// reports a failed close.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(std::string_view fileName);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    // Up to size bytes into `into`; 0 only at the end of the file.
    std::size_t read(char* into, std::size_t size);
    void close();

private:
    std::string fileName_;
    std::intptr_t handle_;
};

// The low 32 bits of the system's finest clock: the performance counter on Windows, the
// millisecond tick count where it has none; the monotonic clock in nanoseconds elsewhere.
std::uint32_t clockTicks();

} // namespace quiz
