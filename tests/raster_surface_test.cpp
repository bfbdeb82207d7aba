/*
 * Draws on small in-memory surfaces and reads single pixels back, to pin down the rules for
 * mapping, rectangles, lines, object lifetime, text and overlapping fills. A drawing test sets a
 * mapping if it needs one, selects a pen and brush, draws, and compares PixelAt with colours
 * worked out by hand. Pixels just outside a shape are checked as well as those inside it, so a
 * shape one pixel too large fails too. Selection has to come before drawing, since a shape takes
 * the pen and brush selected at that moment.
 */
#include "render/raster_surface.h"
#include "tests/support/render_probe.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>

namespace {

const Colour kRed = RGB(255, 0, 0);
// Also the colour of an untouched surface, so the tests expect it wherever nothing was drawn.
const Colour kWhite = RGB(255, 255, 255);

// A surface with identity mapping and a red solid pen and brush selected.
struct OneToOne {
    // Must stay declared above the pen and brush: members are initialised in order of declaration,
    // and both are created through the surface.
    RasterSurface surface{40, 30};
    GdiObject pen = surface.CreatePen(PenStyle::Solid, 1, kRed);
    GdiObject brush = surface.CreateSolidBrush(kRed);
    OneToOne()
    {
        surface.SelectObject(pen);
        surface.SelectObject(brush);
    }
};

TEST(Mapping, IsotropicShrinksOneExtentToKeepTheCanvasShape)
{
    // At 644x480 the height sets the scale, 480 / 2399, and 3199 units take 640 of the 644
    // columns. At 640x600 the width sets it, 640 / 3199, and 2399 units take 480 of the 600 rows.
    struct Case {
        int width, height;
        int canvasRight, canvasBottom; // first device column and row past the canvas
    } cases[] = {
        {644, 480, 640, 480}, // relatively wider: a strip on the right
        {640, 600, 640, 480}, // relatively taller: a strip at the bottom
        {3199, 2399, 3199, 2399},
    };
    for (const Case& c : cases) {
        RasterSurface surface(c.width, c.height);
        MapCanvas(surface, true);
        EXPECT_EQ(surface.DeviceX(3199), c.canvasRight) << c.width << "x" << c.height;
        EXPECT_EQ(surface.DeviceY(2399), c.canvasBottom) << c.width << "x" << c.height;
    }
}

TEST(Mapping, AnisotropicScalesEachAxisToTheNearestPixel)
{
    RasterSurface surface(1280, 1024);
    MapCanvas(surface, false);
    EXPECT_EQ(surface.DeviceX(3199), 1280);
    EXPECT_EQ(surface.DeviceY(2399), 1024);
    EXPECT_EQ(surface.DeviceX(1600), 640); // 1600 * 1280 / 3199 = 640.2
    EXPECT_EQ(surface.DeviceY(1190), 508); // 1190 * 1024 / 2399 = 507.9
    // The viewport origin is added after scaling, in device pixels, so logical 0 lands on exactly
    // 10 and 20.
    surface.SetViewportOrg(10, 20);
    EXPECT_EQ(surface.DeviceX(0), 10);
    EXPECT_EQ(surface.DeviceY(0), 20);
}

TEST(Rectangle, CoversLeftTopUpToButNotIncludingRightBottomWhateverTheCornerOrder)
{
    // The same box given in order, with both pairs of corners swapped, and with only top and
    // bottom swapped. Each must cover columns 5 to 8 and rows 6 and 7.
    for (auto [l, t, r, b] : {std::array{5, 6, 9, 8}, std::array{9, 8, 5, 6}, std::array{5, 8, 9, 6}}) {
        OneToOne fixture;
        fixture.surface.Rectangle(l, t, r, b);
        for (int y = 4; y < 11; ++y)
            for (int x = 3; x < 12; ++x) {
                const bool inside = x >= 5 && x < 9 && y >= 6 && y < 8;
                EXPECT_EQ(fixture.surface.PixelAt(x, y), inside ? kRed : kWhite) << x << "," << y;
            }
    }
}

TEST(Rectangle, InsideFramePenOutlinesInsideTheBox)
{
    RasterSurface surface(20, 20);
    surface.SelectObject(surface.CreatePen(PenStyle::InsideFrame, 1, kRed));
    surface.SelectObject(surface.CreateSolidBrush(RGB(0, 0, 255)));
    // Covers columns 2 to 7 and rows 2 to 6. The outline takes the outermost of these, so (7, 6)
    // is red, while (8, 6) and (7, 7) lie just outside.
    surface.Rectangle(2, 2, 8, 7);
    EXPECT_EQ(surface.PixelAt(2, 2), kRed);
    EXPECT_EQ(surface.PixelAt(7, 6), kRed);
    EXPECT_EQ(surface.PixelAt(3, 3), RGB(0, 0, 255));
    EXPECT_EQ(surface.PixelAt(8, 6), kWhite);
    EXPECT_EQ(surface.PixelAt(7, 7), kWhite);
}

TEST(Lines, LineToLeavesOutItsEndPointWhicheverWayItRuns)
{
    struct Case {
        int x0, y0, x1, y1;
        // The start point is drawn and the end point is not, so the range depends on the
        // direction: from 2 to 9 covers columns 2 to 8, from 9 to 2 covers columns 3 to 9.
        int firstX, lastX, firstY, lastY; // covered pixels, inclusive
    } cases[] = {
        {2, 5, 9, 5, 2, 8, 5, 5},
        {9, 5, 2, 5, 3, 9, 5, 5},
        {4, 1, 4, 7, 4, 4, 1, 6},
        {4, 7, 4, 1, 4, 4, 2, 7},
    };
    for (const Case& c : cases) {
        OneToOne fixture;
        fixture.surface.MoveTo(c.x0, c.y0);
        fixture.surface.LineTo(c.x1, c.y1);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) {
                const bool on = x >= c.firstX && x <= c.lastX && y >= c.firstY && y <= c.lastY;
                EXPECT_EQ(fixture.surface.PixelAt(x, y), on ? kRed : kWhite)
                    << "line " << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1 << " at " << x << "," << y;
            }
    }
}

TEST(Lines, ThinLinesAreNeverThinnerThanAPixelAndLeaveNoGapsWhenScaledUp)
{
    // Logical units 1.5 pixels wide: adjacent 1-unit columns must meet without a gap.
    RasterSurface surface(30, 30);
    surface.SetMapMode(MapMode::Anisotropic);
    surface.SetWindowExt(20, 20);
    surface.SetViewportExt(30, 30);
    surface.SelectObject(surface.CreatePen(PenStyle::Solid, 1, kRed));
    // Column x begins at pixel 1.5 * x, so the 20 lines have to fill all 30 pixels between them. A
    // pen width rounded down to one pixel would leave some columns white.
    for (int x = 0; x < 20; ++x) {
        surface.MoveTo(x, 0);
        surface.LineTo(x, 20);
    }
    EXPECT_EQ(FirstOtherPixel(surface, 10, 0, 30, kRed), 30);

    // Scaled down, a 1-unit line still covers one pixel.
    RasterSurface small(10, 10);
    small.SetMapMode(MapMode::Anisotropic);
    small.SetWindowExt(100, 100);
    small.SetViewportExt(10, 10);
    small.SelectObject(small.CreatePen(PenStyle::Solid, 1, kRed));
    // Logical row 51 maps to 51 * 10 / 100 = 5.1, device row 5. The pen scales to a tenth of a
    // pixel, yet row 5 must be full and rows 4 and 6 untouched.
    small.MoveTo(0, 51);
    small.LineTo(100, 51);
    EXPECT_EQ(FirstOtherPixel(small, 5, 0, 10, kRed), 10);
    EXPECT_EQ(small.PixelAt(0, 4), kWhite);
    EXPECT_EQ(small.PixelAt(0, 6), kWhite);
}

TEST(Lines, AVerticalLineDrawnAgainAfterTheMappingMovesLandsOnTheNewRows)
{
    const Colour blue = RGB(0, 0, 255);
    OneToOne fixture;
    RasterSurface& surface = fixture.surface;
    surface.MoveTo(2, 0);
    surface.LineTo(2, 5);
    // The logical coordinates stay the same below, but the origin now moves them down to rows 10
    // to 14. Device rows remembered from the first line would put the blue one over the red.
    surface.SetViewportOrg(0, 10);
    surface.SelectObject(surface.CreatePen(PenStyle::Solid, 1, blue));
    surface.MoveTo(2, 0);
    surface.LineTo(2, 5);
    for (int y = 0; y < 20; ++y) {
        const Colour expected = y < 5 ? kRed : y >= 10 && y < 15 ? blue : kWhite;
        EXPECT_EQ(surface.PixelAt(2, y), expected) << "row " << y;
    }
}

TEST(Objects, DeletingASelectedOrStockObjectIsRefused)
{
    RasterSurface surface(4, 4);
    const GdiObject stockPen = surface.SelectedPen();
    const GdiObject pen = surface.CreatePen(PenStyle::Solid, 1, kRed);
    // SelectObject returns the object it replaces, which is how the stock pen is put back further
    // down.
    EXPECT_EQ(surface.SelectObject(pen), stockPen);
    EXPECT_FALSE(surface.DeleteObject(pen));
    EXPECT_FALSE(surface.DeleteObject(stockPen));
    EXPECT_EQ(surface.RefusedDeletionCount(), 2);
    // Only once the stock pen is selected again can the created pen be deleted. The live count
    // then falls to 0, so stock objects are not part of it.
    EXPECT_EQ(surface.SelectObject(stockPen), pen);
    EXPECT_TRUE(surface.DeleteObject(pen));
    EXPECT_EQ(surface.LiveObjectCount(), 0);
    EXPECT_EQ(surface.SelectObject(pen), kNoObject) << "a deleted handle selects nothing";
}

TEST(Objects, TheNthCreationCanBeMadeToFail)
{
    RasterSurface surface(4, 4);
    // Creations of every kind share one count, starting from this call: the brush is the first,
    // the pen the second and fails, the font the third. Only that one fails, and it does not count
    // as live.
    surface.FailCreation(2);
    EXPECT_NE(surface.CreateSolidBrush(kRed), kNoObject);
    EXPECT_EQ(surface.CreatePen(PenStyle::Solid, 1, kRed), kNoObject);
    EXPECT_NE(surface.CreateFont(FontSpec{}), kNoObject);
    EXPECT_EQ(surface.LiveObjectCount(), 2);
}

TEST(Text, DrawsOpaqueCellsInTheTextColourAndShowsWindows1252)
{
    RasterSurface surface(400, 200);
    FontSpec spec;
    spec.height = 60;
    spec.faceName = "Arial";
    const GdiObject font = surface.CreateFont(spec);
    surface.SelectObject(font);
    surface.SetTextColor(kWhite);
    surface.SetBkColor(RGB(0, 0, 0));
    surface.TextOut(10, 20, "\xA9 Cal");
    // The cell's top-left corner is at the given point and the cell is 60 pixels high.
    EXPECT_EQ(surface.PixelAt(10, 20), RGB(0, 0, 0));
    EXPECT_EQ(surface.PixelAt(10, 79), RGB(0, 0, 0));
    EXPECT_EQ(surface.PixelAt(10, 81), kWhite);
    EXPECT_EQ(surface.PixelAt(9, 20), kWhite);
    int lit = 0;
    for (int y = 20; y < 80; ++y)
        for (int x = 10; x < 200; ++x)
            lit += surface.PixelAt(x, y) == kWhite;
    EXPECT_GT(lit, 100) << "the glyphs are drawn in the text colour";
}

TEST(Text, HostileCoordinatesAndLongTextsAreClipped)
{
    OneToOne fixture;
    fixture.surface.TextOut(INT_MAX, INT_MIN, std::string(5000, 'W'));
    // The width and height, INT_MAX - INT_MIN, do not fit in an int, so the corners have to be
    // clipped before any such subtraction. The last pixel of the 40x30 surface must still be
    // painted.
    fixture.surface.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_EQ(fixture.surface.PixelAt(39, 29), kRed);
}

} // namespace

namespace {

TEST(Deferral, ALargeFillHidesWhatItCoversAndKeepsTheRestInOrder)
{
    // Red everywhere, a blue bar across, then a green block over the middle of both: what the
    // green block leaves of red and blue must keep its colour, and the blue bar stays over red.
    RasterSurface surface(40, 30);
    const GdiObject red = surface.CreateSolidBrush(kRed);
    const GdiObject blue = surface.CreateSolidBrush(RGB(0, 0, 255));
    const GdiObject green = surface.CreateSolidBrush(RGB(0, 255, 0));
    // The outlines are white, the colour of the bare surface, so each fill shows only from one
    // pixel inside its box.
    surface.SelectObject(surface.CreatePen(PenStyle::Solid, 1, kWhite));
    surface.SelectObject(red);
    surface.Rectangle(0, 0, 40, 29);
    surface.SelectObject(blue);
    surface.Rectangle(2, 10, 38, 14);
    surface.SelectObject(green);
    // Covers columns 10 to 29 and rows 5 to 24. Blue therefore remains on both sides, at columns 5
    // and 35, and red remains below, at row 26, just as if each call had painted at once.
    surface.Rectangle(10, 5, 30, 25);
    EXPECT_EQ(surface.PixelAt(0, 5), kWhite) << "the red rectangle's outline";
    EXPECT_EQ(surface.PixelAt(1, 1), kRed);
    EXPECT_EQ(surface.PixelAt(5, 5), kRed);
    EXPECT_EQ(surface.PixelAt(5, 12), RGB(0, 0, 255));
    EXPECT_EQ(surface.PixelAt(35, 12), RGB(0, 0, 255));
    EXPECT_EQ(surface.PixelAt(20, 12), RGB(0, 255, 0));
    EXPECT_EQ(surface.PixelAt(20, 26), kRed);
    EXPECT_EQ(surface.PixelAt(20, 29), kWhite) << "the buffer's last row lies outside every rectangle";
}

} // namespace
