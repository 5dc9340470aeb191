// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// The whole command line of tivelmar-bank, without the program name. Returns the exit
// status: 0 fine, 1 a problem or a failed read, 2 bad usage.
int runBankTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
