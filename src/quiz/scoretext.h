// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace quiz {

// The running percentage, "58%" for 23 right of 40: the quotient and then the quotient
// times 100 are each rounded to a 64-bit significand, ties to even, as the game has
// always computed it in 80-bit extended precision, and the product is rounded to an
// integer, halves to even. Done in integers, so every compiler and CPU agrees.
// "Floating point division by zero" when asked is 0.
std::string scoreText(std::int32_t right, std::int32_t asked);

} // namespace quiz
