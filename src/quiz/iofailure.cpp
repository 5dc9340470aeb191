#include "quiz/iofailure.h"

#include <cerrno>
#include <sys/stat.h>

namespace quiz {

std::string ioFailureText(int error, bool parentFolderExists)
{
    switch (error) {
    case ENOENT:
        return parentFolderExists ? "File not found" : "Invalid filename";
    case ENOTDIR:
        return "Invalid filename";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    case EACCES:
    case EPERM:
    case EISDIR: // a folder opens read-only on Linux and fails at its first read
        return "File access denied";
    default:
        return "I/O error " + std::to_string(error);
    }
}

std::string ioFailureText(int error, std::string_view fileName)
{
    bool parentExists = true;
    if (error == ENOENT) {
        const auto slash = fileName.rfind('/');
        const std::string parent = slash == std::string_view::npos ? std::string(".")
                                   : slash == 0                    ? std::string("/")
                                                                   : std::string(fileName.substr(0, slash));
        struct stat info {};
        parentExists = ::stat(parent.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    }
    return ioFailureText(error, parentExists);
}

} // namespace quiz
