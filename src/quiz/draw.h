// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/blockreader.h"
#include "quiz/difficulty.h"
#include "quiz/question.h"

#include <cstdint>

namespace quiz {

class RandomSource;

// The block read for a draw of n in [0, bankSize): n - 1, and 0 for n = 0. So block 0
// comes up twice as often as any other and the last block of a bank is never read;
// the game has always drawn this way and its banks are written for it.
std::uint64_t blockForDraw(int n);

// Re-seeds the generator, draws a block of the bank and reads it into the slots.
void drawQuestion(const QuestionBank& bank, RandomSource& random, const BlockSlots& into);
Question drawQuestion(const QuestionBank& bank, RandomSource& random);

// Goes on with the draw's sequence: six draws in [0, 10), one per ordered pair of slots
// (1,2) (1,3) (2,1) (2,3) (3,1) (3,2), exchanging the pair on an odd draw.
void shuffleAnswers(Answers& answers, RandomSource& random);

} // namespace quiz
