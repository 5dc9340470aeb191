// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// What is wrong with a reference line (UTF-8): each of its parts, joined by "; ", must be
// "Book C:V", "Book C:V-W", "Book C:V,W" or "Book C" with a known book and one of its
// chapters. Empty when it is fine.
std::vector<std::string> referenceProblems(std::string_view utf8);
