// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace quiz {

// Passes up to `count` line ends (LF) in [from, to) and returns one past the last one
// passed, or `to` when there are fewer; `passed` grows by how many it passed. A draw far
// into a bank passes thousands of short lines, so they are counted a block of bytes at a
// time and looked for one by one only in the block where the count runs out.
const char* passLineEnds(const char* from, const char* to, std::uint64_t count, std::uint64_t& passed);

} // namespace quiz
