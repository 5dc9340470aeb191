// SPDX-License-Identifier: GPL-3.0-or-later
#include "artpaths.h"
#include "picturechecks.h"

#include <gtest/gtest.h>

#include <QColor>

#include <cstdlib>
#include <filesystem>

namespace {

#ifdef TIVELMAR_RENDER_DIR
const char* const renderDir = TIVELMAR_RENDER_DIR;
#else
const char* const renderDir = nullptr;
#endif

class FreshRender : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        if (!renderDir)
            GTEST_SKIP() << "rsvg-convert, ImageMagick or the fonts were missing at configure time";
        ASSERT_TRUE(std::filesystem::is_directory(renderDir))
            << renderDir << " is missing: ctest renders it first (art_render), or run assets/art/render.sh "
            << renderDir;
    }
};

// Another renderer version may shade a few edge pixels differently; an edit that was never
// rendered moves far more than this.
bool nearlyEqual(const QImage& committed, const QImage& fresh, std::string& why)
{
    if (committed.size() != fresh.size()) {
        why = "sizes differ";
        return false;
    }
    int apart = 0;
    for (int y = 0; y < fresh.height(); ++y)
        for (int x = 0; x < fresh.width(); ++x) {
            const QColor a = committed.pixelColor(x, y);
            const QColor b = fresh.pixelColor(x, y);
            apart += std::abs(a.red() - b.red()) > 16 || std::abs(a.green() - b.green()) > 16
                || std::abs(a.blue() - b.blue()) > 16 || std::abs(a.alpha() - b.alpha()) > 16;
        }
    why = std::to_string(apart) + " pixels differ";
    return apart <= fresh.width() * fresh.height() / 2000;
}

TEST_P(FreshRender, MatchesTheCommittedFile)
{
    const std::string committed = repoPath(GetParam());
    const std::string fresh = std::string(renderDir) + "/" + GetParam();
    const QImage committedImage = loadArgb(committed);
    ASSERT_FALSE(committedImage.isNull()) << committed;
    const QImage freshImage = loadArgb(fresh);
    ASSERT_FALSE(freshImage.isNull()) << fresh;
    std::string why;
    EXPECT_TRUE(nearlyEqual(committedImage, freshImage, why)) << GetParam() << ": " << why
                                                              << "; run assets/art/render.sh and commit";
}

INSTANTIATE_TEST_SUITE_P(Art, FreshRender,
    testing::Values("assets/main_title.png", "assets/next_button.png", "assets/incorrect.png", "assets/help.png",
        "assets/about.png", "assets/main_title@2x.png", "assets/next_button@2x.png", "assets/incorrect@2x.png",
        "assets/help@2x.png", "assets/about@2x.png", "assets/icon-32.png", "assets/tivelmar.ico", "data/back_prima.bmp", "data/back2.bmp",
        "data/b1.bmp", "data/b2.bmp", "data/b3.bmp"),
    [](const testing::TestParamInfo<const char*>& info) {
        std::string name = info.param;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(ScalableIcon, IsTheIconSource)
{
    EXPECT_EQ(readFileBytes(repoPath("assets/tivelmar.svg")), readFileBytes(repoPath("assets/art/icon.svg")));
}

} // namespace
