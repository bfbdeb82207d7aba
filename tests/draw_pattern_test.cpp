/*
 * Renders the grid and circle patterns into an in-memory surface and compares single pixels, rows
 * and columns with hand-computed positions. The picture tests go through RenderPattern, while the
 * cleanup tests build their own surface, map the canvas onto it and call DrawPattern directly, so
 * that they can make object creation fail and count what is left over. The coordinate helpers give
 * the expected line positions, and the pixel scans report the first differing position, so a
 * result equal to the end bound means the whole range matched. The last test checks the arithmetic
 * that spreads sampling columns over the canvas.
 */
#include "render/colour_set.h"
#include "render/column_sampling.h"
#include "render/draw_pattern.h"
#include "tests/support/render_probe.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

const Colour kBlack = RGB(0, 0, 0);
const Colour kWhite = RGB(255, 255, 255);

// Gives 70, 250 and so on up to 3130, since the next step, 3310, is past the canvas width of 3199.
std::vector<int> GridXs()
{
    std::vector<int> xs;
    for (int x = 70; x < 3199; x += 180)
        xs.push_back(x);
    return xs;
}

// Gives 20, 200 and so on up to 2360; the next step, 2540, is past the canvas height of 2399.
std::vector<int> GridYs()
{
    std::vector<int> ys;
    for (int y = 20; y < 2399; y += 180)
        ys.push_back(y);
    return ys;
}

// The colours along a row, as runs of (first x, colour).
std::vector<std::pair<int, Colour>> RunsOfRow(const RasterSurface& surface, int y)
{
    std::vector<std::pair<int, Colour>> runs;
    // The first pixel always opens a run, and later ones only on a colour change. Row 100 of the
    // grid thus starts with black at 0, white at 70, black at 71.
    for (int x = 0; x < surface.Width(); ++x)
        if (runs.empty() || runs.back().second != surface.PixelAt(x, y))
            runs.emplace_back(x, surface.PixelAt(x, y));
    return runs;
}

TEST(Grid, LinesSitAtTheirCoordinatesOnBlack)
{
    const auto surface = RenderPattern(2);
    DumpIfAsked(*surface, "grid");
    EXPECT_EQ(GridXs().size(), 18u);
    EXPECT_EQ(GridYs().size(), 14u);
    // Between two horizontal lines, a row is black but for one white pixel per vertical line.
    std::vector<std::pair<int, Colour>> expected{{0, kBlack}};
    for (int x : GridXs()) {
        expected.emplace_back(x, kWhite);
        expected.emplace_back(x + 1, kBlack);
    }
    EXPECT_EQ(RunsOfRow(*surface, 100), expected);
    for (int y : GridYs()) {
        EXPECT_EQ(FirstOtherPixel(*surface, y, 0, 3199, kWhite), 3199) << "row " << y;
        // Column 500 lies between the vertical lines at 430 and 610, so only the horizontal line
        // can colour it and its neighbours show that it is one pixel thick.
        EXPECT_EQ(surface->PixelAt(500, y - 1), kBlack) << "row " << y - 1;
        EXPECT_EQ(surface->PixelAt(500, y + 1), kBlack) << "row " << y + 1;
    }
    EXPECT_EQ(FirstOtherPixelInColumn(*surface, 3130, 0, 2399, kWhite), 2399);
    EXPECT_EQ(surface->PixelAt(3198, 2398), kBlack);
}

TEST(Grid, ThickLinesAreEightUnitsWideWithSquareEndsPastTheCanvas)
{
    // A view-like surface wider than the canvas shows where the lines end beyond it.
    RenderOptions options;
    // The extra 100 columns, 3199 to 3298, leave room to see line ends that a canvas-sized surface
    // would clip.
    options.width = 3299;
    options.isotropic = true;
    options.thickLines = 1;
    const auto surface = RenderPattern(2, options);
    // The vertical line at 70 covers 66 to 73; the horizontal line at 20 covers 16 to 23.
    EXPECT_EQ(surface->PixelAt(65, 100), kBlack);
    EXPECT_EQ(FirstOtherPixel(*surface, 100, 66, 74, kWhite), 74);
    EXPECT_EQ(surface->PixelAt(74, 100), kBlack);
    EXPECT_EQ(FirstOtherPixelInColumn(*surface, 500, 16, 24, kWhite), 24);
    EXPECT_EQ(surface->PixelAt(500, 15), kBlack);
    // The horizontal line ends at 3199 + 4, past the black canvas, in the strip beside it.
    EXPECT_EQ(surface->PixelAt(3202, 20), kWhite);
    // The end is exclusive: 3199 + 4 = 3203 is the first pixel without the line, so 3202 is the
    // last white one.
    EXPECT_EQ(surface->PixelAt(3203, 20), options.background);
    EXPECT_EQ(surface->PixelAt(3199, 100), options.background);
    // The vertical lines run to the bottom edge, where the surface clips their ends.
    EXPECT_EQ(surface->PixelAt(70, 2398), kWhite);
    EXPECT_EQ(surface->PixelAt(70, 0), kWhite);
}

TEST(GridCircle, CircleIsOutlinedWithTheLinePenAndFilledBlackUnderTheGrid)
{
    const auto surface = RenderPattern(5);
    DumpIfAsked(*surface, "grid-circle");
    // The bounding box is 510..2690 by 110..2290; the outline is its outermost ring.
    EXPECT_EQ(surface->PixelAt(1599, 110), kWhite);
    EXPECT_EQ(surface->PixelAt(1599, 109), kBlack);
    EXPECT_EQ(surface->PixelAt(1599, 111), kBlack);
    // The right and bottom edges of the box are exclusive, so the ring's last row is 2289 and its
    // last column 2689. The probes use column 1599 and row 1199 because no grid line runs along
    // either.
    EXPECT_EQ(surface->PixelAt(1599, 2289), kWhite);
    EXPECT_EQ(surface->PixelAt(1599, 2290), kBlack);
    EXPECT_EQ(surface->PixelAt(510, 1199), kWhite);
    EXPECT_EQ(surface->PixelAt(509, 1199), kBlack);
    EXPECT_EQ(surface->PixelAt(2689, 1199), kWhite);
    EXPECT_EQ(surface->PixelAt(2690, 1199), kBlack);
    // The grid is drawn over the circle.
    EXPECT_EQ(FirstOtherPixelInColumn(*surface, 1510, 0, 2399, kWhite), 2399);
    EXPECT_EQ(surface->PixelAt(1000, 1000), kBlack);
}

TEST(GridCircle, ThickOutlineIsCentredOnTheCircleEdge)
{
    RenderOptions options;
    options.thickLines = 1;
    const auto surface = RenderPattern(5, options);
    // The edge runs through row 110; the eight-unit pen covers 4 units on either side of it.
    EXPECT_EQ(FirstOtherPixelInColumn(*surface, 1599, 107, 115, kWhite), 115);
    EXPECT_EQ(surface->PixelAt(1599, 105), kBlack);
    EXPECT_EQ(surface->PixelAt(1599, 116), kBlack);
}

struct MaskCase {
    std::int32_t red, green, blue;
    Colour line;
};

// Masks are wider than a channel, so only the low byte may count: 0x1FF keeps 0xFF and gives full
// intensity, while 0x100 keeps 0 and gives black.
TEST(Masks, EveryColourIsMaskedPerChannelOnItsLowEightBits)
{
    const MaskCase cases[] = {
        {255, 255, 255, kWhite}, {0x1FF, 0x1FF, 0x1FF, kWhite},       {255, 0, 0, RGB(255, 0, 0)},
        {0, 0, 0x100, kBlack},   {0x0F, 0xF0, 0, RGB(0x0F, 0xF0, 0)}, {0, 0, 0, kBlack},
    };
    for (const MaskCase& c : cases) {
        RenderOptions options;
        options.redMask = c.red;
        options.greenMask = c.green;
        options.blueMask = c.blue;
        const auto surface = RenderPattern(2, options);
        EXPECT_EQ(surface->PixelAt(70, 100), c.line) << c.red << " " << c.green << " " << c.blue;
        EXPECT_EQ(surface->PixelAt(100, 100), kBlack);
    }
}

TEST(Masks, AllChannelsOffDrawBlackOnBlack)
{
    RenderOptions options;
    options.redMask = options.greenMask = options.blueMask = 0;
    for (std::int32_t pattern : {2, 5}) {
        // Every sampled row crosses all the vertical lines, and steps of 7 also land on horizontal
        // grid lines, such as row 560 (20 + 3 * 180).
        const auto surface = RenderPattern(pattern, options);
        for (int y = 0; y < 2399; y += 7)
            ASSERT_EQ(FirstOtherPixel(*surface, y, 0, 3199, kBlack), 3199) << "pattern " << pattern << " row " << y;
    }
}

// Draws pattern onto a small surface and checks that it leaves nothing behind.
void ExpectCleanCall(RasterSurface& surface, std::int32_t pattern)
{
    // The selections are noted before the call because the surface must end with the same pen,
    // brush and font selected. Objects still selected or never deleted would show up in the counts
    // below.
    const GdiObject pen = surface.SelectedPen(), brush = surface.SelectedBrush(), font = surface.SelectedFont();
    PatternRequest request;
    request.surface = &surface;
    request.pattern = pattern;
    request.text1 = "Calvorin";
    // The hex escape ends after A9 because S is not a hex digit.
    request.text2 = "\xA9Sollumar";
    DrawPattern(request);
    EXPECT_EQ(surface.LiveObjectCount(), 0) << "pattern " << pattern;
    EXPECT_EQ(surface.RefusedDeletionCount(), 0) << "pattern " << pattern;
    EXPECT_EQ(surface.SelectedPen(), pen);
    EXPECT_EQ(surface.SelectedBrush(), brush);
    EXPECT_EQ(surface.SelectedFont(), font);
}

TEST(DrawPattern, NumbersWithoutAPatternDrawNothingAndLeaveNothingBehind)
{
    // 8 sits inside the range 1 to 11 yet draws nothing; the extreme values check that the number
    // is not used unchecked.
    for (std::int32_t pattern : {8, 0, 12, -1, INT_MIN, INT_MAX}) {
        RasterSurface surface(64, 48);
        // A fill that is neither black nor white makes any stray drawing visible, even in black.
        surface.Fill(RGB(1, 2, 3));
        MapCanvas(surface, false);
        ExpectCleanCall(surface, pattern);
        // The pens, the brushes and one font are created even when the number has no pattern.
        EXPECT_EQ(surface.CreationCount(), ColourSet::kPenAndBrushCount + 1);
        for (int y = 0; y < 48; ++y)
            ASSERT_EQ(FirstOtherPixel(surface, y, 0, 64, RGB(1, 2, 3)), 64) << "pattern " << pattern;
    }
}

TEST(DrawPattern, EveryPatternLeavesTheSurfaceAsItFoundIt)
{
    for (std::int32_t pattern = 1; pattern <= 11; ++pattern) {
        RasterSurface surface(320, 240);
        MapCanvas(surface, false);
        ExpectCleanCall(surface, pattern);
    }
}

TEST(DrawPattern, AFailedPenOrBrushEndsTheCallWithoutDrawing)
{
    // Fails each creation in turn, counting from 1. When the third fails, the two objects already
    // made must still be deleted, which ExpectCleanCall checks, and the count stays at 3 because
    // the failed attempt is included.
    for (int failing = 1; failing <= ColourSet::kPenAndBrushCount; ++failing) {
        RasterSurface surface(64, 48);
        surface.Fill(RGB(1, 2, 3));
        MapCanvas(surface, false);
        surface.FailCreation(failing);
        ExpectCleanCall(surface, 2);
        EXPECT_EQ(surface.CreationCount(), failing) << "nothing is created after the failure";
        for (int y = 0; y < 48; ++y)
            ASSERT_EQ(FirstOtherPixel(surface, y, 0, 64, RGB(1, 2, 3)), 64) << "failing creation " << failing;
    }
}

TEST(DrawPattern, AFailedFontIsNoError)
{
    RasterSurface surface(3199, 2399);
    MapCanvas(surface, false);
    // The font is created after all the pens and brushes, so this number hits the font alone, and
    // the grid must still appear.
    surface.FailCreation(ColourSet::kPenAndBrushCount + 1);
    ExpectCleanCall(surface, 2);
    EXPECT_EQ(surface.PixelAt(70, 100), kWhite);
    EXPECT_EQ(surface.PixelAt(100, 100), kBlack);
}

TEST(ColumnSampling, FollowsTheScreenWidth)
{
    const ColumnSampling at1024 = ColumnSampling::ForScreenWidth(1024);
    EXPECT_EQ(at1024.columnCount, 2048);
    // The step is 3200 / 2048 = 1.5625, so the last column falls at 2047 * 1.5625 = 3198.4, cut to
    // 3198, the last x on the canvas.
    EXPECT_DOUBLE_EQ(at1024.columnStep, 1.5625);
    EXPECT_EQ(at1024.X(2047), 3198);
    const ColumnSampling at800 = ColumnSampling::ForScreenWidth(800);
    EXPECT_DOUBLE_EQ(at800.columnStep, 2.0);
    EXPECT_EQ(at800.X(1599), 3198);
    const ColumnSampling at1920 = ColumnSampling::ForScreenWidth(1920);
    // A step below 1 puts neighbouring columns on the same whole x once the fraction is dropped.
    EXPECT_EQ(at1920.X(0), at1920.X(1)) << "columns share an x on screens wider than 1600";
}

} // namespace
