// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>

// Makes a bank in the game's format (Windows-1250, CR LF) from a spreadsheet's CSV laid
// out as export writes it: comma, semicolon or tab separated, UTF-8 or Windows-1250.
// Every row is read and the bank checked as check would before the output is replaced;
// each problem is printed to out as "CSV:ROW: column: problem". Returns 1 when anything
// was refused, and the output is then left as it was. Failures to read or write throw
// quiz::Failure.
int importBank(const std::string& csv, const std::string& output, std::ostream& out);
