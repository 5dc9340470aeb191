// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Lints the banks as the game reads them and prints one "FILE:LINE: problem" line per
// problem, in line order within each file. Returns 1 when there is any problem, else 0.
int checkBanks(const std::vector<std::string>& files, std::ostream& out);
