// SPDX-License-Identifier: GPL-3.0-or-later
#include "bankbuilder.h"
#include "questionprint.h"
#include "tempfolder.h"

#include "quiz/bankstream.h"
#include "quiz/blockreader.h"
#include "quiz/failure.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

using quiz::Question;
using namespace std::string_literals;

namespace {

const std::string header = "any header at all\n";
const std::string blockText = "a\nb\nc\n1\nA\n0\nB\n0\nC\nref\n";
const Question blockValue{"a", "b", "c", {{{"A", 1}, {"B", 0}, {"C", 0}}}, "ref"};
const Question emptyValue{};

Question withFlags(int a, int b, int c)
{
    Question q = blockValue;
    q.answers[0].corect = static_cast<std::uint8_t>(a);
    q.answers[1].corect = static_cast<std::uint8_t>(b);
    q.answers[2].corect = static_cast<std::uint8_t>(c);
    return q;
}

std::string withFlagLineA(const std::string& flagLine)
{
    return header + "a\nb\nc\n" + flagLine + "\nA\n0\nB\n0\nC\nref\n";
}

struct Layout {
    const char* name;
    std::string bytes;
    std::uint64_t k;
    Question expected;

    // Names the row in test listings instead of dumping its bytes.
    friend void PrintTo(const Layout& row, std::ostream* out) { *out << row.name; }
};

class ReadBlockLayout : public testing::TestWithParam<Layout> {};

TEST_P(ReadBlockLayout, ReadsTheBlockAsTheGameDoes)
{
    TempFolder folder;
    const auto file = folder.write("u.zol", GetParam().bytes);
    EXPECT_EQ(quiz::readBlock(file, GetParam().k), GetParam().expected);
}

const Layout layouts[] = {
    {"lf_line_ends", header + blockText, 0, blockValue},
    {"crlf_line_ends", "h\r\na\r\nb\r\nc\r\n1\r\nA\r\n0\r\nB\r\n0\r\nC\r\nref\r\n", 0, blockValue},
    {"lone_cr_dropped_from_text", header + "a\nb\nc\n1\nA\n0\nB\n0\nC\nr\re\rf\n", 0, blockValue},
    {"cr_before_crlf_dropped", header + "a\nb\nc\n1\nA\n0\nB\n0\nC\nref\r\r\n", 0, blockValue},
    // A lone CR ends no line, so the skipped header swallows what follows up to its LF.
    {"lone_cr_does_not_end_skipped_line", "head\rer\n" + blockText, 0, blockValue},
    {"cr_only_file_is_one_line", "h\ra\rb\rc\r1\rA\r0\rB\r0\rC\rref\r", 0, emptyValue},
    {"second_block", header + blockText + "\n" + "d\ne\nf\n0\nD\n1\nE\n0\nF\nref2\n", 1,
     {"d", "e", "f", {{{"D", 0}, {"E", 1}, {"F", 0}}}, "ref2"}},
    {"separator_content_ignored", header + blockText + "1 2 3\r x\n" + blockText, 1, blockValue},
    {"blanks_and_control_bytes_kept", header + " a\0\x01\t \nb\nc\n1\nA\n0\nB\n0\nC\nref\n"s, 0,
     {std::string(" a\0\x01\t ", 6), "b", "c", blockValue.answers, "ref"}},
    {"empty_question_parts", header + "\n\n\n1\nA\n0\nB\n0\nC\nref\n", 0, {"", "", "", blockValue.answers, "ref"}},
    // An empty flag line makes the number come from the next line: the rest of the
    // block is read one line late.
    {"empty_flag_line_reads_on", header + "a\nb\nc\n\n1\nA\n0\nB\n0\nC\nref\n", 0,
     {"a", "b", "c", {{{"A", 1}, {"B", 0}, {"C", 0}}}, "ref"}},
    {"flag_then_blank_and_word", withFlagLineA("1 corect"), 0, blockValue},
    {"flag_then_tab_and_junk", withFlagLineA("  +1\t1a,5"), 0, blockValue},
    {"flag_of_two", withFlagLineA("2"), 0, withFlags(2, 0, 0)},
    {"flag_of_256_keeps_low_bits", withFlagLineA("256"), 0, withFlags(0, 0, 0)},
    {"flag_of_257_keeps_low_bits", withFlagLineA("257"), 0, withFlags(1, 0, 0)},
    {"flag_of_minus_one", withFlagLineA("-1"), 0, withFlags(255, 0, 0)},
    {"hex_flag", withFlagLineA("$1FF"), 0, withFlags(255, 0, 0)},
    {"run_of_33_bytes_keeps_32", withFlagLineA(std::string(32, '0') + "1"), 0, withFlags(0, 0, 0)},
    {"last_block_without_separator_or_line_end", header + "a\nb\nc\n1\nA\n0\nB\n0\nC\nref", 0, blockValue},
    {"empty_file", "", 0, emptyValue},
    {"header_only", "h\n", 0, emptyValue},
    {"block_beyond_the_file", header + blockText + "\n", 1, emptyValue},
    {"block_far_beyond_the_file", header + blockText, std::uint64_t{1} << 40, emptyValue},
    {"file_ends_inside_block", header + "a\nb\nc\n1\nA\n", 0, {"a", "b", "c", {{{"A", 1}, {}, {}}}, ""}},
    {"file_ends_before_flag", header + "a\nb\nc\n", 0, {"a", "b", "c", {}, ""}},
    {"end_mark_after_last_line", header + blockText + "\x1a", 0, blockValue},
    {"end_mark_after_last_line_crlf", "h\r\na\r\nb\r\nc\r\n1\r\nA\r\n0\r\nB\r\n0\r\nC\r\nref\r\n\x1a", 0, blockValue},
    // Everything from a 0x1A on reads as past the end.
    {"end_mark_inside_text", header + "a\nb\nc\n1\nA\n0\nB\x1aX\n0\nC\nref\n", 0,
     {"a", "b", "c", {{{"A", 1}, {"B", 0}, {}}}, ""}},
    {"end_mark_before_number", header + "a\nb\nc\n\x1a" "1\nA\n", 0, {"a", "b", "c", {}, ""}},
    {"end_mark_in_skipped_lines", header + "\x1a" + blockText, 0, emptyValue},
};

INSTANTIATE_TEST_SUITE_P(Files, ReadBlockLayout, testing::ValuesIn(layouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadBlock, ReadsLongLinesWhole)
{
    for (std::size_t length : {255u, 256u, 510u, 600u, 200000u}) {
        SCOPED_TRACE(length);
        const std::string answer(length, 'x');
        TempFolder folder;
        const auto file = folder.write("u.zol", header + "a\nb\nc\n1\n" + answer + "\n0\nB\n0\nC\nref\n");
        EXPECT_EQ(quiz::readBlock(file, 0).answers[0].text, answer);
    }
}

// Every byte of the block comes to lie on a read boundary at some padding, CR LF pairs
// and flag digits split across two reads included: the first read ends after a page or
// more, each later one 64 KiB further on.
TEST(ReadBlock, ReadsTheSameAcrossBufferBoundaries)
{
    const std::string crlfBlock = "a\r\nb\r\nc\r\n12\r\nA\r\n0\r\nB\r\n0\r\nC\r\nref\r\n";
    Question expected = blockValue;
    expected.answers[0].corect = 12;
    TempFolder folder;
    for (std::size_t boundary : {4096u, 65536u, 4096u + 65536u}) {
        for (std::size_t padding = boundary - crlfBlock.size() - 2; padding <= boundary; ++padding) {
            SCOPED_TRACE(padding);
            const auto file = folder.write("u.zol", std::string(padding, 'h') + "\r\n" + crlfBlock);
            EXPECT_EQ(quiz::readBlock(file, 0), expected);
        }
    }
}

// Lines are counted in blocks of bytes and then one by one: the block sought must come out
// right whatever the line lengths, the line ends that fall on block edges and the reads.
TEST(ReadBlock, FindsEveryBlockWhateverTheLineLengths)
{
    for (std::size_t lineLength : {0u, 1u, 7u, 31u, 255u, 300u}) {
        SCOPED_TRACE(lineLength);
        BankLines bank = numberedBank(400);
        for (std::size_t i = 1; i < bank.lines.size(); i += 11)
            bank.lines[i + 10] = std::string(lineLength, 's');
        TempFolder folder;
        const auto file = folder.write("m.zol", bank.text());
        for (std::uint64_t k : {0u, 1u, 2u, 5u, 57u, 200u, 398u, 399u}) {
            SCOPED_TRACE(k);
            const Question q = quiz::readBlock(file, k);
            EXPECT_EQ(q.part1, "q" + std::to_string(k) + "a");
            EXPECT_EQ(q.reference, "Geneza 1:" + std::to_string(k + 1));
        }
    }
}

TEST(ReadBlock, FindsBlockKInALargeBank)
{
    TempFolder folder;
    const auto file = folder.write("m.zol", numberedBank(3000).text());
    const Question q = quiz::readBlock(file, 2999);
    EXPECT_EQ(q.part1, "q2999a");
    EXPECT_EQ(q.answers[2].text, "wrong2999y");
    EXPECT_EQ(q.reference, "Geneza 1:3000");
}

// The end mark is looked for only in the stretch of the buffer a read uses, so it must be
// found wherever it falls: in lines skipped in bulk in a later buffer, or in the block read.
TEST(ReadBlock, EndMarkEndsALargeBankWhereverItFalls)
{
    BankLines bank = numberedBank(3000);
    const std::size_t block2000 = 1 + 11 * 2000;
    bank.lines[block2000 + 1].insert(1, "\x1a");
    TempFolder folder;
    const auto file = folder.write("m.zol", bank.text());
    ASSERT_GT(bank.text().find('\x1a'), 2u * 65536); // in the third buffer
    EXPECT_EQ(quiz::readBlock(file, 1999).reference, "Geneza 1:2000");
    EXPECT_EQ(quiz::readBlock(file, 2000), (Question{"q2000a", "q", "", {}, ""}));
    EXPECT_EQ(quiz::readBlock(file, 2001), emptyValue);
    EXPECT_EQ(quiz::readBlock(file, 2999), emptyValue);
}

struct BadFlag {
    const char* name;
    const char* flagLine;

    // Names the row in test listings instead of dumping its bytes.
    friend void PrintTo(const BadFlag& row, std::ostream* out) { *out << row.name; }
};

class ReadBlockBadFlag : public testing::TestWithParam<BadFlag> {};

TEST_P(ReadBlockBadFlag, FailsWithInvalidNumericInput)
{
    TempFolder folder;
    const auto file = folder.write("u.zol", withFlagLineA(GetParam().flagLine));
    try {
        quiz::readBlock(file, 0);
        FAIL() << "no failure";
    } catch (const quiz::Failure& failure) {
        EXPECT_STREQ(failure.what(), "Invalid numeric input");
    }
}

const BadFlag badFlags[] = {
    {"digit_then_letter", "1a"},
    {"comma_and_digit", "1,0"},
    {"beyond_32_bits", "2147483648"},
    {"word", "da"},
    {"nine_hex_digits", "$000000001"},
};

INSTANTIATE_TEST_SUITE_P(Flags, ReadBlockBadFlag, testing::ValuesIn(badFlags),
                         [](const auto& info) { return std::string(info.param.name); });

// What a failed read leaves behind: the fields before the bad flag are stored, the bad
// flag is 0, and nothing after it is touched.
TEST(ReadBlock, KeepsFieldsReadBeforeABadFlag)
{
    const quiz::raspuns old{"old", 7};
    const Question before{"old", "old", "old", {{old, old, old}}, "old"};
    struct Row {
        const char* name;
        std::string bytes;
        Question expected;
    };
    const Row rows[] = {
        {"bad_flag_a", header + "a\nb\nc\n1x\nA\n0\nB\n0\nC\nref\n", {"a", "b", "c", {{{"old", 0}, old, old}}, "old"}},
        {"bad_flag_b", header + "a\nb\nc\n1\nA\n0x\nB\n0\nC\nref\n",
         {"a", "b", "c", {{{"A", 1}, {"old", 0}, old}}, "old"}},
        {"bad_flag_c", header + "a\nb\nc\n1\nA\n0\nB\n-\nC\nref\n",
         {"a", "b", "c", {{{"A", 1}, {"B", 0}, {"old", 0}}}, "old"}},
    };
    TempFolder folder;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto file = folder.write("u.zol", row.bytes);
        Question target = before;
        EXPECT_THROW(quiz::readBlock(file, 0, quiz::BlockSlots::of(target)), quiz::Failure);
        EXPECT_EQ(target, row.expected);
    }
}

} // namespace

namespace {

// A sparse bank of `size` bytes: a header line that runs on in NUL bytes to the end.
std::string endlessHeader(const TempFolder& folder, std::uintmax_t size)
{
    const auto file = folder.write("u.zol", "header ");
    std::filesystem::resize_file(file, size);
    return file;
}

} // namespace

// Reading up to the ceiling is fine; only a byte past it fails, and the read stops there.
TEST(ReadBlock, FailsOnlyWhereTheReadWouldPassTheCeiling)
{
    TempFolder folder;
    EXPECT_EQ(quiz::readBlock(endlessHeader(folder, quiz::maxBankBytes), 0), emptyValue);
    try {
        quiz::readBlock(endlessHeader(folder, quiz::maxBankBytes + 1), 0);
        ADD_FAILURE() << "a read past the ceiling did not fail";
    } catch (const quiz::Failure& failure) {
        EXPECT_STREQ(failure.what(), "Bank file too large: a draw reads at most 64 MiB");
    }
}
