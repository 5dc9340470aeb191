// SPDX-License-Identifier: GPL-3.0-or-later
#include "console.h"

#include <fcntl.h>
#include <unistd.h>

#include <iostream>

// Arguments and terminals already speak the locale's encoding, UTF-8 on any system the
// game supports.
struct Console::Streams {};

namespace {

// A standard stream the caller closed is held by /dev/null opened for reading: writes to
// it then fail as on the closed stream, and no file the tool opens takes its number and
// receives what was meant for the terminal.
void holdClosedStandardStreams()
{
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) == -1) {
            const int held = ::open("/dev/null", O_RDONLY);
            if (held != fd && held != -1)
                ::close(held);
        }
    }
}

} // namespace

Console::Console(int argc, char** argv)
    : arguments_((holdClosedStandardStreams(), std::vector<std::string>(argv + 1, argv + argc)))
{
}

Console::~Console()
{
    std::cout.flush();
}

std::ostream& Console::out()
{
    return std::cout;
}

std::ostream& Console::err()
{
    return std::cerr;
}
