// SPDX-License-Identifier: GPL-3.0-or-later
#include "artpaths.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QRect>

#include <cstdlib>

namespace {

const QRgb panelBlue = qRgb(0, 186, 255);

int pixelsApart(const QImage& a, const QImage& b)
{
    int apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            apart += a.pixel(x, y) != b.pixel(x, y);
    return apart;
}

TEST(ArrowLooks, AreClearlyDistinctFromEachOther)
{
    const QImage looks[] = {
        loadArgb(repoPath("data/b1.bmp")), loadArgb(repoPath("data/b2.bmp")), loadArgb(repoPath("data/b3.bmp"))};
    const int clearly = 199 * 61 / 10;
    EXPECT_GT(pixelsApart(looks[0], looks[1]), clearly) << "normal and highlighted";
    EXPECT_GT(pixelsApart(looks[0], looks[2]), clearly) << "normal and pressed";
    EXPECT_GT(pixelsApart(looks[1], looks[2]), clearly) << "highlighted and pressed";
}

// The window shows the embedded picture until the first look change; a different picture would jump.
TEST(EmbeddedPictures, EqualTheRunTimeFilesTheyStandFor)
{
    EXPECT_EQ(pixelsApart(loadArgb(repoPath("assets/next_button.png")), loadArgb(repoPath("data/b1.bmp"))), 0);
    EXPECT_EQ(pixelsApart(loadArgb(repoPath("assets/main_title.png")), loadArgb(repoPath("data/back_prima.bmp"))), 0);
}

// A window moved between screens of scale 1 and 2 swaps one render for the other: they must
// show the same picture, up to the finer detail of the larger one.
TEST(EmbeddedPictures, TwiceRendersShowTheSamePictureAtTwiceTheSize)
{
    for (const char* name : {"main_title", "next_button", "incorrect", "help", "about"}) {
        const QImage once = loadArgb(repoPath(std::string("assets/") + name + ".png"));
        const QImage twice = loadArgb(repoPath(std::string("assets/") + name + "@2x.png"));
        ASSERT_EQ(twice.size(), once.size() * 2) << name;
        long apart = 0;
        for (int y = 0; y < once.height(); ++y)
            for (int x = 0; x < once.width(); ++x) {
                const QRgb block[] = {twice.pixel(2 * x, 2 * y), twice.pixel(2 * x + 1, 2 * y),
                                      twice.pixel(2 * x, 2 * y + 1), twice.pixel(2 * x + 1, 2 * y + 1)};
                int red = 0, green = 0, blue = 0;
                for (const QRgb p : block) {
                    red += qRed(p);
                    green += qGreen(p);
                    blue += qBlue(p);
                }
                const QRgb p = once.pixel(x, y);
                apart += std::abs(red / 4 - qRed(p)) + std::abs(green / 4 - qGreen(p)) + std::abs(blue / 4 - qBlue(p));
            }
        // In channel steps per pixel: about 0.1 for a true pair, 15 for two different windows.
        EXPECT_LT(double(apart) / (once.width() * once.height()), 2.0) << name;
    }
}

// The arrow's picture is a rectangle: its corners show the background, so they must match the
// test background where the arrow lies or its box shows as a patch.
TEST(ArrowLooks, CornersBlendWithTheTestBackground)
{
    const QImage background = loadArgb(repoPath("data/back2.bmp"));
    const QPoint arrowAt(265, 266);
    for (const char* look : {"data/b1.bmp", "data/b2.bmp", "data/b3.bmp"}) {
        const QImage arrow = loadArgb(repoPath(look));
        for (const QPoint corner : {QPoint(0, 0), QPoint(198, 0), QPoint(0, 60), QPoint(198, 60)}) {
            const QColor inArrow = arrow.pixelColor(corner);
            const QColor behind = background.pixelColor(corner + arrowAt);
            const int apart = std::abs(inArrow.red() - behind.red()) + std::abs(inArrow.green() - behind.green())
                + std::abs(inArrow.blue() - behind.blue());
            EXPECT_LE(apart, 6) << look << " at " << corner.x() << "," << corner.y();
        }
    }
}

// The black "?" and "X" captions are drawn over this corner of both backgrounds.
TEST(MainBackgrounds, KeepTheButtonCornerLight)
{
    for (const char* background : {"assets/main_title.png", "data/back2.bmp"}) {
        const QImage picture = loadArgb(repoPath(background));
        for (int y = 8; y < 23; ++y)
            for (int x = 442; x < 473; ++x)
                ASSERT_GE(qGray(picture.pixel(x, y)), 170) << background << " at " << x << "," << y;
    }
}

TEST(IncorrectWindow, IsPlainPanelBlueBehindTheMessageAndOk)
{
    const QImage picture = loadArgb(repoPath("assets/incorrect.png"));
    for (const QRect area : {QRect(72, 32, 313, 65), QRect(160, 88, 113, 25)})
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ASSERT_EQ(picture.pixel(x, y), panelBlue) << "at " << x << "," << y;
}

} // namespace
