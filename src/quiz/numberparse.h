// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quiz {

// Converts the run of a flag line: an optional sign, then either decimal digits within
// the signed 32-bit range, or `$`, `x` or `0x` and one to eight hex digits taken as a
// 32-bit pattern. Nothing else is a number.
std::optional<std::int32_t> parseNumber(std::string_view run);

} // namespace quiz
