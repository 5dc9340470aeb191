// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/draw.h"

#include "quiz/randomsource.h"

#include <array>
#include <utility>

namespace quiz {

std::uint64_t blockForDraw(int n)
{
    return n >= 1 ? static_cast<std::uint64_t>(n - 1) : 0;
}

void drawQuestion(const QuestionBank& bank, RandomSource& random, const BlockSlots& into)
{
    random.reseed();
    readBlock(bank.fileName, blockForDraw(random.uniform(bank.bankSize)), into);
}

Question drawQuestion(const QuestionBank& bank, RandomSource& random)
{
    Question question;
    drawQuestion(bank, random, BlockSlots::of(question));
    return question;
}

void shuffleAnswers(Answers& answers, RandomSource& random)
{
    constexpr std::array<std::pair<int, int>, 6> pairs{{{0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}}};
    for (const auto& [i, j] : pairs) {
        if (random.uniform(10) % 2 == 1)
            std::swap(answers[i], answers[j]);
    }
}

} // namespace quiz
