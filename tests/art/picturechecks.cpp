// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturechecks.h"

#include <array>
#include <fstream>
#include <iterator>
#include <optional>

namespace {

std::uint32_t le(const Bytes& b, std::size_t at, int width)
{
    std::uint32_t v = 0;
    for (int i = width - 1; i >= 0; --i)
        v = (v << 8) | b[at + i];
    return v;
}

std::uint32_t be32(const Bytes& b, std::size_t at)
{
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

bool hasAt(const Bytes& b, std::size_t at, const std::string& text)
{
    if (b.size() < at + text.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (b[at + i] != static_cast<std::uint8_t>(text[i]))
            return false;
    return true;
}

std::string sizeProblem(long width, long height, long wantWidth, long wantHeight)
{
    if (width == wantWidth && height == wantHeight)
        return "";
    return std::to_string(width) + "x" + std::to_string(height) + " instead of " + std::to_string(wantWidth) + "x"
        + std::to_string(wantHeight);
}

struct Png {
    long width;
    long height;
    int bitDepth;
    int colourType;
    std::optional<std::size_t> paletteEntries;
    std::string problem;
};

Png readPng(const Bytes& file)
{
    Png png{};
    if (!hasAt(file, 0, "\x89PNG\r\n\x1a\n") || file.size() < 33 || !hasAt(file, 12, "IHDR")) {
        png.problem = "not a PNG";
        return png;
    }
    png.width = be32(file, 16);
    png.height = be32(file, 20);
    png.bitDepth = file[24];
    png.colourType = file[25];
    for (std::size_t at = 8; at + 8 <= file.size(); at += 12 + std::size_t{be32(file, at)}) {
        if (hasAt(file, at + 4, "PLTE"))
            png.paletteEntries = be32(file, at) / 3;
        if (hasAt(file, at + 4, "IEND"))
            return png;
    }
    png.problem = "cut short before its end chunk";
    return png;
}

} // namespace

Bytes readFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string bmpProblem(const Bytes& file, int width, int height)
{
    if (file.size() < 54 || !hasAt(file, 0, "BM"))
        return "not a Windows bitmap";
    if (le(file, 14, 4) != 40)
        return "info header of " + std::to_string(le(file, 14, 4)) + " bytes instead of 40";
    if (le(file, 10, 4) != 54)
        return "pixels at offset " + std::to_string(le(file, 10, 4)) + " instead of 54";
    const auto storedHeight = static_cast<std::int32_t>(le(file, 22, 4));
    if (storedHeight < 0)
        return "rows stored top-down";
    if (const auto size = sizeProblem(static_cast<std::int32_t>(le(file, 18, 4)), storedHeight, width, height);
        !size.empty())
        return size;
    if (le(file, 26, 2) != 1 || le(file, 28, 2) != 24)
        return std::to_string(le(file, 28, 2)) + " bits per pixel instead of 24";
    if (le(file, 30, 4) != 0)
        return "compression " + std::to_string(le(file, 30, 4)) + " instead of BI_RGB";
    const std::size_t rowBytes = (std::size_t(width) * 3 + 3) / 4 * 4;
    const std::size_t wanted = 54 + rowBytes * std::size_t(height);
    if (file.size() != wanted)
        return std::to_string(file.size()) + " bytes instead of " + std::to_string(wanted);
    if (le(file, 2, 4) != wanted)
        return "header gives the file " + std::to_string(le(file, 2, 4)) + " bytes";
    return "";
}

std::string rgbPngProblem(const Bytes& file, int width, int height)
{
    const Png png = readPng(file);
    if (!png.problem.empty())
        return png.problem;
    if (const auto size = sizeProblem(png.width, png.height, width, height); !size.empty())
        return size;
    if (png.colourType != 2 || png.bitDepth != 8)
        return "colour type " + std::to_string(png.colourType) + " at depth " + std::to_string(png.bitDepth)
            + " instead of 8-bit RGB";
    return "";
}

std::string iconPngProblem(const Bytes& file)
{
    const Png png = readPng(file);
    if (!png.problem.empty())
        return png.problem;
    if (const auto size = sizeProblem(png.width, png.height, 32, 32); !size.empty())
        return size;
    if (png.colourType != 3 || !png.paletteEntries)
        return "no palette";
    if (*png.paletteEntries > 16)
        return std::to_string(*png.paletteEntries) + " colours";
    return "";
}

std::string icoProblem(const Bytes& file)
{
    // Windows picks the 16 px image for the title bar and lists, 32 px for the desktop and 48 px
    // for large icon views; each is a 16-colour bitmap like the one the task bar shows.
    const std::array<long, 3> sides{16, 32, 48};
    if (file.size() < 6 || le(file, 0, 2) != 0 || le(file, 2, 2) != 1)
        return "not an icon file";
    if (le(file, 4, 2) != sides.size())
        return std::to_string(le(file, 4, 2)) + " images instead of 16, 32 and 48 px";
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const std::size_t entry = 6 + 16 * i;
        if (file.size() < entry + 16 || file.size() < le(file, entry + 12, 4) + 40)
            return "image " + std::to_string(i) + " lies past the end";
        if (const auto size = sizeProblem(file[entry], file[entry + 1], sides[i], sides[i]); !size.empty())
            return "image " + std::to_string(i) + ": " + size;
        // The directory's colour count is only a hint; the image's own header holds the depth.
        const std::size_t data = le(file, entry + 12, 4);
        if (hasAt(file, data, "\x89PNG"))
            return "image " + std::to_string(i) + " is a PNG, not a 16-colour bitmap";
        if (const unsigned bits = le(file, data + 14, 2); bits > 4)
            return "image " + std::to_string(i) + " has " + std::to_string(bits) + " bits per pixel";
    }
    return "";
}
