#pragma once

#include <string>
#include <string_view>

namespace quiz {

// The player-visible text of a failed system call on a bank. ENOENT only says "not
// found" when the folder part of the name exists; otherwise the path itself is wrong.
std::string ioFailureText(int error, bool parentFolderExists);

// Same, finding out by itself whether the folder part of fileName exists.
std::string ioFailureText(int error, std::string_view fileName);

} // namespace quiz
