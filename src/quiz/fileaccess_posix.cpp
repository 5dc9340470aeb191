// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/fileaccess.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <iconv.h>
#include <langinfo.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quiz {

namespace {

constexpr std::intptr_t closed = -1;

// ENOENT only says "not found" when the folder part of the name exists; otherwise the
// path itself is wrong.
bool parentFolderExists(std::string_view fileName)
{
    const auto slash = fileName.rfind('/');
    const std::string parent = slash == std::string_view::npos ? std::string(".")
                               : slash == 0                    ? std::string("/")
                                                               : std::string(fileName.substr(0, slash));
    struct stat info {};
    return ::stat(parent.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

FileFailure::FileFailure(int systemError, std::string_view fileName)
    : Failure(ioFailureText(systemError, fileName))
    , systemError_(systemError)
{
}

std::string ioFailureText(int systemError, std::string_view fileName)
{
    switch (systemError) {
    case ENOENT:
        return parentFolderExists(fileName) ? "File not found" : "Invalid filename";
    case ENOTDIR:
        return "Invalid filename";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    case EACCES:
    case EPERM:
    case EISDIR:
        return "File access denied";
    default:
        return "I/O error " + std::to_string(systemError);
    }
}

// strerror speaks the locale's language in the locale's character set, which may be an 8-bit
// one such as ISO-8859-9 or KOI8-R.
std::string systemMessage(int systemError)
{
    std::string local = std::strerror(systemError);
    const iconv_t convert = ::iconv_open("UTF-8", ::nl_langinfo(CODESET));
    if (convert == reinterpret_cast<iconv_t>(-1))
        return local;
    // Four bytes of UTF-8 at most for each byte of the message.
    std::string utf8(local.size() * 4, '\0');
    char* in = local.data();
    std::size_t inLeft = local.size();
    char* out = utf8.data();
    std::size_t outLeft = utf8.size();
    const std::size_t converted = ::iconv(convert, &in, &inLeft, &out, &outLeft);
    ::iconv_close(convert);
    if (converted == static_cast<std::size_t>(-1))
        return local;
    utf8.resize(utf8.size() - outLeft);
    return utf8;
}

ReadOnlyFile::ReadOnlyFile(std::string_view fileName)
    : fileName_(fileName)
    , handle_(closed)
{
    // Read-only is all the sharing Linux offers; there is no lock against writers.
    // O_NONBLOCK keeps a named pipe from holding the open until some program writes to
    // it; on a regular file it changes nothing.
    const int fd = ::open(fileName_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    // A socket, or a device without its driver, refuses the open itself with ENXIO.
    if (fd < 0)
        throw FileFailure(errno == ENXIO ? EACCES : errno, fileName_);
    // A folder opens read-only on Linux and would fail at its first read; a pipe or a
    // device (/dev/zero) would block or never end.
    struct stat info {};
    const int refused = ::fstat(fd, &info) != 0 ? errno
                        : S_ISREG(info.st_mode) ? 0
                        : S_ISDIR(info.st_mode) ? EISDIR
                                                : EACCES;
    if (refused != 0) {
        ::close(fd);
        throw FileFailure(refused, fileName_);
    }
    handle_ = fd;
}

ReadOnlyFile::~ReadOnlyFile()
{
    if (handle_ != closed)
        ::close(static_cast<int>(handle_));
}

std::size_t ReadOnlyFile::read(char* into, std::size_t size)
{
    for (;;) {
        const ssize_t got = ::read(static_cast<int>(handle_), into, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            throw FileFailure(errno, fileName_);
    }
}

void ReadOnlyFile::close()
{
    const int fd = static_cast<int>(handle_);
    handle_ = closed;
    if (::close(fd) != 0)
        throw FileFailure(errno, fileName_);
}

std::uint32_t clockTicks()
{
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

} // namespace quiz
