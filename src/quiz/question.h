// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quiz {

// One answer choice. Only the low 8 bits of the file's number are kept in `corect`.
struct raspuns {
    std::string text;
    std::uint8_t corect = 0;

    bool operator==(const raspuns&) const = default;
};

using Answers = std::array<raspuns, 3>;

// One block of a bank, as read.
struct Question {
    std::string part1;
    std::string part2;
    std::string part3;
    Answers answers;
    std::string reference;

    bool operator==(const Question&) const = default;
};

} // namespace quiz
