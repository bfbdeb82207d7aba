#include "render/draw_pattern.h"
#include "tests/support/render_probe.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kSaw = 6, kSweep = 7, kBwBar = 9;
const Colour kBackground = RenderOptions{}.background;

Colour Grey(int level) { return RGB(level, level, level); }

void ExpectNothingLeftOver(const RasterSurface& surface)
{
    EXPECT_EQ(surface.LiveObjectCount(), 0);
    EXPECT_EQ(surface.RefusedDeletionCount(), 0);
}

// Renders with the n-th creation of the paint failing; the colour set itself takes the first 56.
std::unique_ptr<RasterSurface> RenderWithFailedCreation(int pattern, int failingCreation)
{
    auto surface = std::make_unique<RasterSurface>(3199, 2399);
    surface->Fill(kBackground);
    surface->SetScreenSize(1024, 768);
    MapCanvas(*surface, false);
    surface->FailCreation(failingCreation);
    PatternRequest request;
    request.surface = surface.get();
    request.pattern = pattern;
    DrawPattern(request);
    return surface;
}

// The grey levels along a row, leaving out pixels no column reached.
std::vector<int> LevelsAlongRow(const RasterSurface& surface, int y)
{
    std::vector<int> levels;
    for (int x = 0; x < surface.Width(); ++x) {
        const Colour colour = surface.PixelAt(x, y);
        if (colour == kBackground)
            continue;
        EXPECT_TRUE(colour.red == colour.green && colour.green == colour.blue) << "x " << x << ": " << colour;
        levels.push_back(colour.red);
    }
    return levels;
}

// 2048 columns (a 1024-pixel screen) at 1.5625 units apart: each level takes 8 columns,
// 12.5 units, and the levels climb from 0 to 255 one at a time.
TEST(Saw, EveryLevelTakesEightColumnsFromBlackToWhite)
{
    const auto surface = RenderPattern(kSaw);
    DumpIfAsked(*surface, "saw");
    ExpectNothingLeftOver(*surface);
    const std::vector<int> levels = LevelsAlongRow(*surface, 1200);
    ASSERT_EQ(levels.size(), 2048u);
    for (std::size_t i = 0; i < levels.size(); ++i)
        ASSERT_EQ(levels[i], static_cast<int>(i / 8)) << "column " << i;

    EXPECT_EQ(surface->PixelAt(0, 0), Grey(0));
    EXPECT_EQ(surface->PixelAt(3198, 2398), Grey(255));
    // Level 100 runs from column 800 at x = 1250 to column 807 at x = 1260; 1249 and 1261 fall
    // between columns.
    EXPECT_EQ(surface->PixelAt(1248, 1200), Grey(99));
    EXPECT_EQ(surface->PixelAt(1249, 1200), kBackground);
    EXPECT_EQ(surface->PixelAt(1250, 1200), Grey(100));
    EXPECT_EQ(surface->PixelAt(1260, 1200), Grey(100));
    EXPECT_EQ(surface->PixelAt(1261, 1200), kBackground);
    EXPECT_EQ(surface->PixelAt(1262, 1200), Grey(101));
    for (int x : {0, 1250, 3198})
        EXPECT_EQ(FirstOtherPixelInColumn(*surface, x, 0, 2399, surface->PixelAt(x, 0)), 2399) << "x " << x;
}

// An 800-pixel screen gives 1600 columns two units apart: every even x, none of the odd ones.
TEST(Saw, SamplesEveryEvenXOnAnEightHundredPixelScreen)
{
    RenderOptions options;
    options.screenWidth = 800;
    const auto surface = RenderPattern(kSaw, options);
    for (int x = 0; x < 3199; ++x)
        ASSERT_EQ(surface->PixelAt(x, 600) == kBackground, x % 2 == 1) << "x " << x;
    EXPECT_EQ(surface->PixelAt(0, 600), Grey(0));
    EXPECT_EQ(surface->PixelAt(1000, 600), Grey(80)); // column 500: 256 * 500 / 1600
    EXPECT_EQ(surface->PixelAt(3198, 600), Grey(255));
}

// On narrow screens one column spans several levels: column i still takes 256 * i / columns,
// rounded down, whatever the number of columns.
TEST(Saw, NarrowScreensStepSeveralLevelsPerColumn)
{
    for (int screenWidth : {1, 3, 50, 127, 129}) {
        RenderOptions options;
        options.screenWidth = screenWidth;
        const auto surface = RenderPattern(kSaw, options);
        const int columns = 2 * screenWidth;
        for (int i = 0; i < columns; ++i) {
            const int x = static_cast<int>(i * (3200.0 / columns));
            ASSERT_EQ(surface->PixelAt(x, 600), Grey(256 * i / columns)) << "width " << screenWidth << ", column " << i;
        }
    }
}

TEST(Saw, ChannelMasksTintTheRamp)
{
    RenderOptions options;
    options.greenMask = options.blueMask = 0;
    const auto surface = RenderPattern(kSaw, options);
    EXPECT_EQ(surface->PixelAt(0, 100), RGB(0, 0, 0));
    EXPECT_EQ(surface->PixelAt(1250, 100), RGB(100, 0, 0));
    EXPECT_EQ(surface->PixelAt(3198, 100), RGB(255, 0, 0));
}

TEST(Sweep, StartsAtMidGreyAndRisesWithTheSine)
{
    RenderOptions options;
    options.screenWidth = 1600; // one column per unit
    const auto surface = RenderPattern(kSweep, options);
    DumpIfAsked(*surface, "sweep");
    ExpectNothingLeftOver(*surface);
    const int expected[] = {127, 130, 132, 135};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(surface->PixelAt(x, 1000), Grey(expected[x])) << "x " << x;
    // The frequency rises from the start: the first crest comes at x = 56, not 80, the first
    // trough at x = 122.
    EXPECT_EQ(surface->PixelAt(56, 1000), Grey(254));
    EXPECT_EQ(surface->PixelAt(122, 1000), Grey(0));
    EXPECT_EQ(FirstOtherPixelInColumn(*surface, 1, 0, 2399, Grey(130)), 2399);
}

// Columns that share an x on a wide screen take the level of the x itself, so every pixel comes
// out as with one column per unit.
TEST(Sweep, ColumnsSharingAnXTakeTheLevelOfThatX)
{
    RenderOptions options;
    options.screenWidth = 1600;
    const auto oneColumnPerUnit = RenderPattern(kSweep, options);
    for (int screenWidth : {2000, 3840}) {
        options.screenWidth = screenWidth;
        const auto shared = RenderPattern(kSweep, options);
        EXPECT_EQ(shared->Image(), oneColumnPerUnit->Image()) << "screen width " << screenWidth;
        ExpectNothingLeftOver(*shared);
    }
}

struct BwBarCase {
    int left, right, level;
};
constexpr BwBarCase kBwBars[] = {
    {0, 291, 0},       {291, 582, 25},    {582, 873, 51},    {873, 1164, 76},   {1164, 1455, 102}, {1455, 1746, 127},
    {1746, 2037, 153}, {2037, 2328, 178}, {2328, 2619, 204}, {2619, 2910, 229}, {2910, 3199, 255},
};

TEST(BwBar, ElevenStepsOf291UnitsCoverTheCanvas)
{
    const auto surface = RenderPattern(kBwBar);
    DumpIfAsked(*surface, "bw-bar");
    ExpectNothingLeftOver(*surface);
    for (const BwBarCase& bar : kBwBars)
        for (int y : {0, 1200, 2398})
            EXPECT_EQ(FirstOtherPixel(*surface, y, bar.left, bar.right, Grey(bar.level)), bar.right)
                << "bar from " << bar.left << ", row " << y;
    EXPECT_EQ(FirstOtherPixelInColumn(*surface, 1455, 0, 2399, Grey(127)), 2399);
    EXPECT_EQ(FirstOtherPixelInColumn(*surface, 3198, 0, 2399, Grey(255)), 2399);
}

TEST(BwBar, RedOnlyGivesElevenRedSteps)
{
    RenderOptions options;
    options.greenMask = options.blueMask = 0;
    const auto surface = RenderPattern(kBwBar, options);
    for (const BwBarCase& bar : kBwBars)
        EXPECT_EQ(FirstOtherPixel(*surface, 700, bar.left, bar.right, RGB(bar.level, 0, 0)), bar.right)
            << "bar from " << bar.left;
}

TEST(ColumnPatterns, NoColumnsDrawNothing)
{
    for (int pattern : {kSaw, kSweep})
        for (int screenWidth : {0, -4}) {
            RenderOptions options;
            options.screenWidth = screenWidth;
            const auto surface = RenderPattern(pattern, options);
            EXPECT_EQ(FirstOtherPixel(*surface, 1200, 0, 3199, kBackground), 3199)
                << "pattern " << pattern << ", screen width " << screenWidth;
            ExpectNothingLeftOver(*surface);
        }
}

// A grey pen or brush that cannot be made leaves its column or bar undrawn; the rest follow.
TEST(ColumnPatterns, AFailedGreyLeavesOnlyItsColumnOrBarUndrawn)
{
    const int kFirstScratch = 57; // after the 55 pens and brushes and the font
    {
        const auto surface = RenderWithFailedCreation(kSaw, kFirstScratch);
        EXPECT_EQ(surface->PixelAt(0, 1200), kBackground);
        EXPECT_EQ(surface->PixelAt(1, 1200), Grey(0));
        EXPECT_EQ(surface->PixelAt(3198, 1200), Grey(255));
        ExpectNothingLeftOver(*surface);
    }
    {
        const auto surface = RenderWithFailedCreation(kSweep, kFirstScratch + 2); // the third column
        EXPECT_EQ(surface->PixelAt(1, 1200), Grey(130));
        EXPECT_EQ(surface->PixelAt(3, 1200), kBackground);
        EXPECT_EQ(surface->PixelAt(4, 1200), Grey(137));
        ExpectNothingLeftOver(*surface);
    }
    // The bar's pen, then its brush: each alone keeps the bar from being drawn.
    for (int failing : {kFirstScratch + 10, kFirstScratch + 11}) {
        const auto surface = RenderWithFailedCreation(kBwBar, failing);
        EXPECT_EQ(FirstOtherPixel(*surface, 1200, 0, 291, Grey(0)), 291) << "creation " << failing;
        EXPECT_EQ(FirstOtherPixel(*surface, 1200, 1455, 1746, kBackground), 1746) << "creation " << failing;
        EXPECT_EQ(FirstOtherPixel(*surface, 1200, 2910, 3199, Grey(255)), 3199) << "creation " << failing;
        ExpectNothingLeftOver(*surface);
    }
}

} // namespace
