// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/blockreader.h"

#include "quiz/bankstream.h"

#include <limits>

namespace quiz {

namespace {

raspuns& answerOf(Field field, const BlockSlots& into)
{
    switch (field) {
    case Field::FlagA:
    case Field::AnswerA:
        return into.answers[0];
    case Field::FlagB:
    case Field::AnswerB:
        return into.answers[1];
    default:
        return into.answers[2];
    }
}

} // namespace

void readField(BankStream& in, Field field, const BlockSlots& into)
{
    switch (field) {
    case Field::Part1:
        return in.readLine(into.part1);
    case Field::Part2:
        return in.readLine(into.part2);
    case Field::Part3:
        return in.readLine(into.part3);
    case Field::Reference:
        return in.readLine(into.reference);
    case Field::AnswerA:
    case Field::AnswerB:
    case Field::AnswerC:
        return in.readLine(answerOf(field, into).text);
    case Field::FlagA:
    case Field::FlagB:
    case Field::FlagC: {
        auto& answer = answerOf(field, into);
        // A flag whose number fails is left at 0, a defined value, before the failure
        // leaves the reader. Only the low 8 bits are kept: -1 is 255, 256 is 0.
        answer.corect = 0;
        answer.corect = static_cast<std::uint8_t>(static_cast<std::uint32_t>(in.readNumber()));
        return;
    }
    }
}

void readBlock(std::string_view fileName, std::uint64_t k, const BlockSlots& into)
{
    // 11 × k lines, or all of them when that number does not fit.
    constexpr auto most = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t skipped = k > most / linesPerBlock ? most : k * linesPerBlock;
    BankStream in(fileName);
    in.skipLine();
    in.skipLines(skipped);
    for (int field = 0; field < fieldCount; ++field)
        readField(in, static_cast<Field>(field), into);
    in.close();
}

Question readBlock(std::string_view fileName, std::uint64_t k)
{
    Question question;
    readBlock(fileName, k, BlockSlots::of(question));
    return question;
}

} // namespace quiz
