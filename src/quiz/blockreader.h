// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/question.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quiz {

class BankStream;

// Where a read stores each field. Every field is stored the moment it is read, so after
// a failure the caller keeps what came before it.
struct BlockSlots {
    std::string& part1;
    std::string& part2;
    std::string& part3;
    Answers& answers;
    std::string& reference;

    static BlockSlots of(Question& question)
    {
        return {question.part1, question.part2, question.part3, question.answers, question.reference};
    }
};

// The first ten lines of a block in file order; the eleventh, the separator, is never read.
enum class Field { Part1, Part2, Part3, FlagA, AnswerA, FlagB, AnswerB, FlagC, AnswerC, Reference };
inline constexpr int fieldCount = 10;
inline constexpr int linesPerBlock = 11;

void readField(BankStream& in, Field field, const BlockSlots& into);

// Reads block k of a bank file: the header line and 11 × k lines are skipped, the
// block's ten fields are read in order, and the file is closed.
void readBlock(std::string_view fileName, std::uint64_t k, const BlockSlots& into);
Question readBlock(std::string_view fileName, std::uint64_t k);

} // namespace quiz
