// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

// A bank as a spreadsheet: row 1 holds "Antet" and the bank's header line, row 2 the
// column names, and each row after it one block, its fields in the file's order.
inline constexpr std::string_view headerLabel = "Antet";
inline constexpr std::array<std::string_view, 10> columnNames{
    "Intrebare 1", "Intrebare 2", "Intrebare 3", "Corect A", "Raspuns A",
    "Corect B",    "Raspuns B",   "Corect C",    "Raspuns C", "Referinta",
};
inline constexpr long firstBlockRow = 3;
