// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

// One thing wrong with a bank, in UTF-8 and not yet escaped for a terminal.
struct BankProblem {
    long line; // 0 when the file could not be read
    std::string text;
    bool warning = false;
    // The other place a question stands, when it stands twice.
    std::string otherFile = {};
    long otherLine = 0;
};

// Lints banks as the game reads them, handing each problem over as it is found, in line
// order within each file. Memory holds one block and the questions seen.
class BankChecker {
public:
    using Sink = std::function<void(const BankProblem&)>;
    explicit BankChecker(Sink sink);
    ~BankChecker();

    // The block count expected is that of the bank named nameForSize, if the game has one
    // of that name. A question is compared with those of every file checked before.
    void check(const std::string& file, const std::string& nameForSize);
    // A problem, not only warnings, or a file that could not be read.
    bool foundAny() const { return foundAny_; }

private:
    class Checker;
    std::unique_ptr<Checker> checker_;
    bool foundAny_ = false;
};

// Prints one "FILE:LINE: problem" line per problem, in line order within each file.
// Returns 1 when there is any problem, else 0.
int checkBanks(const std::vector<std::string>& files, std::ostream& out);
