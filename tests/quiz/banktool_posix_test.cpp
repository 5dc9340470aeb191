// SPDX-License-Identifier: GPL-3.0-or-later
#include "bankbuilder.h"
#include "tempfolder.h"
#include "toolrun.h"

#include "banktool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

// Where this process stands in the file, read from /proc when the first byte is written.
std::optional<long> positionInFile(const std::string& file)
{
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (std::filesystem::read_symlink(entry.path(), error) != std::filesystem::path(file))
            continue;
        std::ifstream info("/proc/self/fdinfo/" + entry.path().filename().string());
        std::string key;
        long position = 0;
        info >> key >> position;
        return position;
    }
    return std::nullopt;
}

// Collects what is written, and notes how far the check had read the file when its first
// line came.
class Witness : public std::stringbuf {
public:
    explicit Witness(std::string file)
        : file_(std::move(file))
    {
    }
    std::optional<long> firstLineAt;

protected:
    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        if (!seen_) {
            seen_ = true;
            firstLineAt = positionInFile(file_);
        }
        return std::stringbuf::xsputn(text, count);
    }
    int_type overflow(int_type c) override
    {
        if (!seen_) {
            seen_ = true;
            firstLineAt = positionInFile(file_);
        }
        return std::stringbuf::overflow(c);
    }

private:
    std::string file_;
    bool seen_ = false;
};

// A check held every problem of a file until its end: 4 GB and a minute for 64 MiB of bad
// lines before the first line showed.
TEST(BankToolCheck, PrintsProblemsInFileOrderWhileReading)
{
    TempFolder folder;
    BankLines bank = numberedBank(196);
    for (int i = 0; i < 20000; ++i)
        bank.lines.insert(bank.lines.end(), {"q" + std::to_string(i), "", "", "2", "A", "0", "B", "0", "A",
                                             "Nicaieri 1:1", ""});
    bank.lines[1 + 11 * 190 + 3] = "x"; // a bad flag before the blocks past the game's 192
    const auto file = folder.write("u.zol", bank.text());
    const auto size = static_cast<long>(std::filesystem::file_size(file));

    Witness witness(file);
    std::ostream out(&witness);
    std::ostringstream err;
    EXPECT_EQ(runBankTool({"check", file}, out, err), 1);

    ASSERT_TRUE(witness.firstLineAt) << "the file was closed when the first problem was printed";
    EXPECT_LT(*witness.firstLineAt, size / 4);
    std::istringstream lines(witness.str());
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line, file + ":2095: flag of answer A: Invalid numeric input");
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line, file + ":2114: holds 20196 blocks: this one and the rest lie past the 192 the game expects");
    long previous = 2114;
    int count = 2;
    for (; std::getline(lines, line); ++count) {
        const auto number = std::stol(line.substr(file.size() + 1));
        EXPECT_LE(previous, number) << line;
        previous = number;
    }
    EXPECT_EQ(count, 2 + 20000 * 3); // each added block: a flag of 2, answers alike, an unknown book
}

std::string oneBlockBank(const std::string& reference)
{
    return BankLines{{"header", "Cine a zidit corabia?", "", "", "1", "Noe", "0", "Moise", "0", "Avraam", reference,
                      ""}}
        .text();
}

// A bank named ESC ] 0 ; X BEL retitled the author's terminal when a glob handed it to check.
TEST(BankToolNames, ReachTheTerminalEscapedAsBankText)
{
    TempFolder folder;
    // An OSC title, then CSI 2J as the C1 character U+009B and as the lone byte 0x9B.
    const std::string hostile = "\x1b]0;X\x07\xc2\x9b" "2J\x9b.zol";
    const std::string shown = folder.path("") + "\\x1b]0;X\\x07\\xc2\\x9b2J\\x9b.zol";
    const std::string shownMissing = folder.path("") + "gone\\x1b]0;X\\x07\\xc2\\x9b2J\\x9b.zol";
    const auto file = folder.write(hostile, oneBlockBank(""));
    const auto clean = folder.write("clean.zol", oneBlockBank("Geneza 6:14"));
    const auto missing = folder.path("gone" + hostile);
    const struct {
        const char* name;
        std::vector<std::string> args;
        std::string out;
        std::string err;
    } rows[] = {
        {"check_problem", {"check", file}, shown + ":11: reference is empty\n", ""},
        {"check_unreadable", {"check", missing}, shownMissing + ": File not found\n", ""},
        {"question_seen_in_another_file",
         {"check", file, clean},
         shown + ":11: reference is empty\n" + clean + ":2: question already stands at " + shown + ":2\n", ""},
        {"show_unreadable", {"show", missing, "0"}, "",
         "tivelmar-bank: " + shownMissing + ": File not found\n"},
        {"unknown_command", {"\x1b[2J"}, "", "tivelmar-bank: unknown command \"\\x1b[2J\"\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ToolRun run = runTool(row.args);
        EXPECT_EQ(run.out, row.out);
        EXPECT_EQ(run.err.substr(0, run.err.find("Usage:")), row.err);
    }
}

} // namespace
