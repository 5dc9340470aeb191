// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>

// Writes the bank as a spreadsheet's CSV (see banksheet.h): UTF-8 with a byte-order mark,
// CR LF rows, its text as the game shows it. To `output` when one is named, through a
// ReplacingFile, else to `out`. Failures throw quiz::Failure.
void exportBank(const std::string& bank, const std::string& output, std::ostream& out);
