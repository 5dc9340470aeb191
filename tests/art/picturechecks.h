// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Each check reads the file's header straight from its bytes, so that a file the windows would
// misread cannot hide behind a tolerant decoder. It returns what is wrong, or "" when all is right.

using Bytes = std::vector<std::uint8_t>;

Bytes readFileBytes(const std::string& path);

// An uncompressed 24-bit Windows bitmap, bottom-up, with the 40-byte info header and nothing else.
std::string bmpProblem(const Bytes& file, int width, int height);

// A PNG of 8-bit RGB samples: no alpha, no palette.
std::string rgbPngProblem(const Bytes& file, int width, int height);

// A 32x32 PNG with a palette of at most 16 colours.
std::string iconPngProblem(const Bytes& file);

// An icon file whose every image is 32x32 in at most 16 colours.
std::string icoProblem(const Bytes& file);
