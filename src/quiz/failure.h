// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace quiz {

// Every failure the program reports: raised where it happens, carrying the text the
// player sees, and shown in one place by the windows.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace quiz
