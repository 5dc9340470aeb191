// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "banktool.h"

#include <sstream>
#include <string>
#include <vector>

// One run of tivelmar-bank with what it wrote to each stream.
struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

inline ToolRun runTool(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = runBankTool(args, out, err);
    return {status, out.str(), err.str()};
}
