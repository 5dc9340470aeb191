// SPDX-License-Identifier: GPL-3.0-or-later
#include "bankbuilder.h"
#include "scriptedrandom.h"
#include "tempfolder.h"

#include "quiz/draw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(BlockForDraw, SkipsOneBlockLessThanDrawn)
{
    const struct {
        int n;
        std::uint64_t block;
    } rows[] = {{0, 0}, {1, 0}, {2, 1}, {191, 190}, {505, 504}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.n);
        EXPECT_EQ(quiz::blockForDraw(row.n), row.block);
    }
}

TEST(DrawQuestion, ReseedsThenReadsTheDrawnBlock)
{
    TempFolder folder;
    const auto file = folder.write("u.zol", numberedBank(192).text());
    ScriptedRandom random({191});
    const auto question = quiz::drawQuestion({file, 192}, random);
    EXPECT_EQ(question.part1, "q190a");
    EXPECT_EQ(random.calls, (std::vector<std::string>{"reseed", "uniform 192"}));
}

std::string orderAfter(const std::vector<int>& draws)
{
    quiz::Answers answers{{{"A", 1}, {"B", 0}, {"C", 0}}};
    ScriptedRandom random(draws);
    quiz::shuffleAnswers(answers, random);
    EXPECT_EQ(random.calls, std::vector<std::string>(6, "uniform 10")) << "six draws, no reseed";
    std::string order;
    for (const auto& answer : answers)
        order += answer.text;
    EXPECT_EQ(answers[0].corect, order[0] == 'A') << "flag moves with its text";
    return order;
}

TEST(ShuffleAnswers, ExchangesOnOddDrawsInPairOrder)
{
    const struct {
        const char* name;
        std::vector<int> draws;
        const char* order;
    } rows[] = {
        {"all_even", {0, 2, 4, 6, 8, 0}, "ABC"},
        {"all_odd", {1, 3, 5, 7, 9, 1}, "CAB"},
        {"pair_1_2", {1, 0, 0, 0, 0, 0}, "BAC"},
        {"pair_1_3", {0, 1, 0, 0, 0, 0}, "CBA"},
        {"pair_2_1", {0, 0, 1, 0, 0, 0}, "BAC"},
        {"pair_2_3", {0, 0, 0, 1, 0, 0}, "ACB"},
        {"pair_3_1", {0, 0, 0, 0, 1, 0}, "CBA"},
        {"pair_3_2", {0, 0, 0, 0, 0, 1}, "ACB"},
        {"first_two", {1, 1, 0, 0, 0, 0}, "CAB"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(orderAfter(row.draws), row.order);
    }
}

} // namespace
