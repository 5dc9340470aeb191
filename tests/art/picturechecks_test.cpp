// SPDX-License-Identifier: GPL-3.0-or-later
#include "artpaths.h"
#include "picturechecks.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct Picture {
    const char* name;
    const char* path;
    int width;
    int height;
};

std::string rowName(const testing::TestParamInfo<Picture>& info) { return info.param.name; }

const Picture bitmaps[] = {
    {"title_screen", "data/back_prima.bmp", 480, 330},
    {"test_background", "data/back2.bmp", 480, 330},
    {"normal_look", "data/b1.bmp", 199, 61},
    {"highlighted_look", "data/b2.bmp", 199, 61},
    {"pressed_look", "data/b3.bmp", 199, 61},
};

const Picture embedded[] = {
    {"title_screen", "assets/main_title.png", 480, 330},
    {"next_button", "assets/next_button.png", 199, 61},
    {"incorrect_window", "assets/incorrect.png", 414, 120},
    {"help_window", "assets/help.png", 300, 350},
    {"about_window", "assets/about.png", 300, 350},
    {"title_screen_2x", "assets/main_title@2x.png", 960, 660},
    {"next_button_2x", "assets/next_button@2x.png", 398, 122},
    {"incorrect_window_2x", "assets/incorrect@2x.png", 828, 240},
    {"help_window_2x", "assets/help@2x.png", 600, 700},
    {"about_window_2x", "assets/about@2x.png", 600, 700},
};

class CommittedBitmap : public testing::TestWithParam<Picture> {};

TEST_P(CommittedBitmap, IsBottomUpUncompressed24BitOfItsControlsSize)
{
    EXPECT_EQ(bmpProblem(readFileBytes(repoPath(GetParam().path)), GetParam().width, GetParam().height), "");
}

INSTANTIATE_TEST_SUITE_P(Data, CommittedBitmap, testing::ValuesIn(bitmaps), rowName);

class EmbeddedPicture : public testing::TestWithParam<Picture> {};

TEST_P(EmbeddedPicture, IsRgbPngOfItsControlsSize)
{
    EXPECT_EQ(rgbPngProblem(readFileBytes(repoPath(GetParam().path)), GetParam().width, GetParam().height), "");
}

INSTANTIATE_TEST_SUITE_P(Assets, EmbeddedPicture, testing::ValuesIn(embedded), rowName);

TEST(ApplicationIcon, Is32PixelsIn16ColoursAsPngAndAt16To48InTheIco)
{
    EXPECT_EQ(iconPngProblem(readFileBytes(repoPath("assets/icon-32.png"))), "");
    EXPECT_EQ(icoProblem(readFileBytes(repoPath("assets/tivelmar.ico"))), "");
}

// The checks themselves, on small hand-made files that each carry one fault.

void put(Bytes& b, std::size_t at, std::uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        b[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

Bytes goodBmp3x2()
{
    Bytes b(54 + 12 * 2, 0); // 9 bytes of pixels per row, padded to 12
    b[0] = 'B';
    b[1] = 'M';
    put(b, 2, static_cast<std::uint32_t>(b.size()), 4);
    put(b, 10, 54, 4);
    put(b, 14, 40, 4);
    put(b, 18, 3, 4);
    put(b, 22, 2, 4);
    put(b, 26, 1, 2);
    put(b, 28, 24, 2);
    return b;
}

struct BadFile {
    const char* name;
    std::function<void(Bytes&)> spoil;
};

std::string badName(const testing::TestParamInfo<BadFile>& info) { return info.param.name; }

class BitmapCheck : public testing::TestWithParam<BadFile> {};

TEST(WellFormedBitmap, PassesTheCheck) { EXPECT_EQ(bmpProblem(goodBmp3x2(), 3, 2), ""); }

TEST_P(BitmapCheck, RejectsTheFault)
{
    Bytes file = goodBmp3x2();
    GetParam().spoil(file);
    EXPECT_NE(bmpProblem(file, 3, 2), "");
}

INSTANTIATE_TEST_SUITE_P(Faults, BitmapCheck,
    testing::Values(
        BadFile{"top_down_rows", [](Bytes& b) { put(b, 22, static_cast<std::uint32_t>(-2), 4); }},
        BadFile{"thirty_two_bits", [](Bytes& b) { put(b, 28, 32, 2); }},
        BadFile{"bitfields_compression", [](Bytes& b) { put(b, 30, 3, 4); }},
        BadFile{"colour_space_header", [](Bytes& b) { put(b, 14, 108, 4); }},
        BadFile{"rows_without_padding", [](Bytes& b) { b.resize(54 + 9 * 2); put(b, 2, 54 + 9 * 2, 4); }},
        BadFile{"stale_file_size", [](Bytes& b) { put(b, 2, 54, 4); }},
        BadFile{"wrong_width", [](Bytes& b) { put(b, 18, 4, 4); }}),
    badName);

Bytes chunk(const std::string& type, std::size_t length)
{
    // The length, the type, the data, then a CRC the checks do not read.
    Bytes c(4 + type.size() + length + 4, 0);
    c[3] = static_cast<std::uint8_t>(length);
    std::copy(type.begin(), type.end(), c.begin() + 4);
    return c;
}

Bytes png32(std::uint8_t bitDepth, std::uint8_t colourType, std::size_t paletteEntries)
{
    const std::string signature = "\x89PNG\r\n\x1a\n";
    Bytes b(signature.begin(), signature.end());
    Bytes header = chunk("IHDR", 13);
    header[8 + 3] = 32;
    header[8 + 7] = 32;
    header[8 + 8] = bitDepth;
    header[8 + 9] = colourType;
    b.insert(b.end(), header.begin(), header.end());
    if (paletteEntries > 0) {
        const Bytes palette = chunk("PLTE", 3 * paletteEntries);
        b.insert(b.end(), palette.begin(), palette.end());
    }
    const Bytes end = chunk("IEND", 0);
    b.insert(b.end(), end.begin(), end.end());
    return b;
}

TEST(PngCheck, TellsRgbFromAlphaGreyAndPalette)
{
    EXPECT_EQ(rgbPngProblem(png32(8, 2, 0), 32, 32), "");
    EXPECT_NE(rgbPngProblem(png32(8, 6, 0), 32, 32), "") << "RGB with alpha";
    EXPECT_NE(rgbPngProblem(png32(8, 0, 0), 32, 32), "") << "grey";
    EXPECT_NE(rgbPngProblem(png32(8, 3, 16), 32, 32), "") << "palette";
    EXPECT_NE(rgbPngProblem(png32(16, 2, 0), 32, 32), "") << "16-bit samples";
    EXPECT_NE(rgbPngProblem(png32(8, 2, 0), 32, 31), "") << "wrong size";
    Bytes cut = png32(8, 2, 0);
    cut.resize(cut.size() - 12);
    EXPECT_NE(rgbPngProblem(cut, 32, 32), "") << "no end chunk";
}

TEST(PngCheck, IconPaletteHoldsAtMostSixteenColours)
{
    EXPECT_EQ(iconPngProblem(png32(4, 3, 16)), "");
    EXPECT_NE(iconPngProblem(png32(8, 3, 17)), "");
    EXPECT_NE(iconPngProblem(png32(8, 2, 0)), "") << "no palette at all";
}

} // namespace
