// SPDX-License-Identifier: GPL-3.0-or-later
#include "console.h"

#include <iostream>

// Arguments and terminals already speak the locale's encoding, UTF-8 on any system the
// game supports.
struct Console::Streams {};

Console::Console(int argc, char** argv)
    : arguments_(argv + 1, argv + argc)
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
