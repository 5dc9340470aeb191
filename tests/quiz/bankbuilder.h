// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// Spells out bank files line by line, so a fixture reads like the file it makes.
struct BankLines {
    std::vector<std::string> lines;
    std::string lineEnd = "\n";

    std::string text() const
    {
        std::string out;
        for (const auto& line : lines)
            out += line + lineEnd;
        return out;
    }
};

// A header line and the eleven lines of each block; block i's texts carry i and its reference names verse i + 1, so a test
// can tell which block was read.
inline BankLines numberedBank(int blocks)
{
    BankLines bank{{"header"}};
    for (int i = 0; i < blocks; ++i) {
        const std::string n = std::to_string(i);
        bank.lines.insert(bank.lines.end(), {"q" + n + "a", "q" + n + "b", "q" + n + "c", "1", "right" + n, "0",
                                             "wrong" + n + "x", "0", "wrong" + n + "y", "Geneza 1:" + std::to_string(i + 1), ""});
    }
    return bank;
}
