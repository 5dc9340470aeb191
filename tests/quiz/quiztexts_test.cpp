// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/judging.h"
#include "quiz/quiztexts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

quiz::Answers flagged(int a, int b, int c)
{
    return {{{"Avraam", static_cast<std::uint8_t>(a)},
             {"Moise", static_cast<std::uint8_t>(b)},
             {"David", static_cast<std::uint8_t>(c)}}};
}

TEST(VerdictText, NamesTheLastAnswerFlaggedExactlyOne)
{
    const struct {
        const char* name;
        quiz::Answers answers;
        const char* text;
    } rows[] = {
        {"first", flagged(1, 0, 0), "Raspunsul corect este \"Avraam\" . Vezi: Exodul 3:1."},
        {"later_one_wins", flagged(1, 0, 1), "Raspunsul corect este \"David\" . Vezi: Exodul 3:1."},
        {"two_is_not_one", flagged(0, 2, 0), "Raspunsul corect este \"\" . Vezi: Exodul 3:1."},
        {"none", flagged(0, 0, 0), "Raspunsul corect este \"\" . Vezi: Exodul 3:1."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(quiz::verdictText(row.answers, "Exodul 3:1"), row.text);
    }
}

TEST(VerdictText, AddsItsFullStopEvenAfterOne)
{
    EXPECT_EQ(quiz::verdictText(flagged(0, 1, 0), "Iov 1:1."), "Raspunsul corect este \"Moise\" . Vezi: Iov 1:1..");
}

TEST(JudgedRight, AnyFlagButZeroIsRight)
{
    const struct {
        const char* name;
        quiz::Answers answers;
        int choice;
        bool right;
    } rows[] = {
        {"right_choice", flagged(0, 1, 0), 2, true},
        {"wrong_choice", flagged(0, 1, 0), 1, false},
        {"third_wrong", flagged(1, 0, 0), 3, false},
        {"flag_two_counts", flagged(0, 2, 0), 2, true},
        {"flag_255_counts", flagged(255, 0, 0), 1, true},
        {"nothing_checked", flagged(0, 0, 0), 0, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(quiz::judgedRight(row.answers, row.choice), row.right);
    }
}

TEST(QuestionText, NumbersAndJoinsEvenEmptyParts)
{
    EXPECT_EQ(quiz::questionText(2, "Cine", "a zidit", "corabia?"), "2. Cine a zidit corabia?");
    EXPECT_EQ(quiz::questionText(1, "Cine?", "", ""), "1. Cine?  ");
}

// Joined before decoding, one line's encoding decided for all three.
TEST(QuestionText, DecodesEachLineByItself)
{
    const struct {
        const char* name;
        std::string part1;
        std::string part2;
        const char* text;
    } rows[] = {
        {"utf8_beside_windows1250", "Cine a fost \xc8\x99i apostol", "pescar \xbai frate?",
         "1. Cine a fost \xc8\x99i apostol pescar \xc8\x99i frate? "},
        {"romanian_beside_hebrew", "\xc8\x99 \xc8\x9b \xc4\x83 \xc3\xae \xc3\xa2", "\xd7\x90\xd7\x91",
         "1. \xc8\x99 \xc8\x9b \xc4\x83 \xc3\xae \xc3\xa2 \xd7\x90\xd7\x91 "},
        {"windows1250_by_chance_utf8_beside_greek", "\xce\xbai", "\xce\xa9", "1. \xc3\x8e\xc8\x99i \xce\xa9 "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(quiz::questionText(1, row.part1, row.part2, ""), row.text);
    }
}

TEST(VerdictText, DecodesAnswerAndReferenceEachByItself)
{
    quiz::Answers answers{{{"\xce\xb1 \xc8\x99i \xcf\x89", 1}, {"b", 0}, {"c", 0}}}; // α și ω
    EXPECT_EQ(quiz::verdictText(answers, "Geneza 1:1 \xba"), // ş in Windows-1250
              "Raspunsul corect este \"\xce\xb1 \xc8\x99i \xcf\x89\" . Vezi: Geneza 1:1 \xc8\x99.");
}

} // namespace
