#include "render/test_card.h"

#include <algorithm>
#include <array>

// The test card is one fixed sequence of 28 drawing steps. Most steps paint over part of what
// the steps before them drew, so the order and every coordinate matter; the circle's rows are
// cut to the chord of CircleRowAt. This file holds the frame, the grid and the circle's rows
// from the bottom cap up to the colour bars (steps 1 to 14).

namespace {

using BrushAndPen = GdiObject ColourSet::*;

// A block of one colour between two rows: Rectangle(left, lowerRow, right, upperRow) leaves the
// lower row out, so the same pen draws it as a segment afterwards.
struct RowBlock {
    int left;
    int right;
    BrushAndPen brush;
    BrushAndPen pen;
};

// The last grey block is 362 units wide, so the white of the chord begins at 2322.
constexpr std::array<RowBlock, 4> kGreySteps = {{
    {880, 1240, &ColourSet::brushGrey20, &ColourSet::penGrey20},
    {1240, 1600, &ColourSet::brushGrey40, &ColourSet::penGrey40},
    {1600, 1960, &ColourSet::brushGrey60, &ColourSet::penGrey60},
    {1960, 2322, &ColourSet::brushGrey80, &ColourSet::penGrey80},
}};

// Each bar is 365 units wide and starts 5 units before the previous one ends, so each later bar
// covers the last 5 units of the one before it.
constexpr std::array<RowBlock, 4> kColourBars = {{
    {880, 1245, &ColourSet::brushCyan75, &ColourSet::penCyan75},
    {1240, 1605, &ColourSet::brushGreen75, &ColourSet::penGreen75},
    {1600, 1965, &ColourSet::brushMagenta75, &ColourSet::penMagenta75},
    {1960, 2325, &ColourSet::brushRed75, &ColourSet::penRed75},
}};

struct Box {
    int left, top, right, bottom;
};

// Two of the corners are given with a reversed corner pair; the surface puts them in order.
constexpr std::array<Box, 4> kCorners = {{
    {0, 0, 70, 20},
    {3130, 20, 3199, 0},
    {3130, 2360, 3199, 2399},
    {70, 2360, 0, 2399},
}};

void DrawRowBlocks(PatternContext& context, const std::array<RowBlock, 4>& blocks, int lowerRow, int upperRow)
{
    for (const RowBlock& block : blocks) {
        context.Select(context.colours.*block.brush, context.colours.*block.pen);
        context.surface.Rectangle(block.left, lowerRow, block.right, upperRow);
        context.Segment(block.left, block.right, lowerRow);
    }
}

// Steps 1 to 7: black canvas, grey field, grid lines and the castellated border.
void DrawFieldGridAndBorder(PatternContext& context)
{
    DrawingSurface& surface = context.surface;
    const ColourSet& colours = context.colours;

    surface.Rectangle(0, 0, 3199, 2399); // black pen and brush, from the frame

    context.Select(colours.brushGrey50, colours.penGrey50);
    surface.Rectangle(70, 20, 3130, 2360);

    // The grid runs through the margin; the border blocks drawn next cover it there.
    context.Select(context.LinePen());
    DrawGridLines(context);

    // The border's blocks keep the thin pen whatever the line pen is, so each stays exactly 180
    // units long and covers the thick grid lines where they cross the margin.
    context.Select(colours.brushWhite, colours.penWhite);
    for (int x = 250; x < 2950; x += 360) {
        surface.Rectangle(x, 0, x + 180, 20);
        surface.Rectangle(x, 2360, x + 180, 2399);
    }
    for (int y = 200; y < 2180; y += 360) {
        surface.Rectangle(0, y, 70, y + 180);
        surface.Rectangle(3130, y, 3199, y + 180);
    }
    for (const Box& corner : kCorners)
        surface.Rectangle(corner.left, corner.top, corner.right, corner.bottom);
}

// Steps 8 to 14: the circle's rows from the bottom cap up to the colour bars.
void DrawLowerCircleRows(PatternContext& context)
{
    const ColourSet& colours = context.colours;

    // Bottom cap, yellow with a red strip. Rows below the circle have no chord (r is not a
    // number, and a NaN is not greater than 1), and the bottom row's chord is empty.
    for (int y = 2280; y >= 2001; --y) {
        const CircleRow row = CircleRowAt(y);
        if (!(row.r > 1.0))
            continue;
        context.Select(colours.penYellow75);
        context.Segment(row.xL(), 1600, y);
        context.Segment(row.xR(), 1600, y);
        const int a = std::max(row.xL(), 1510);
        const int b = std::min(row.xR(), 1690);
        context.Select(colours.penRed75);
        context.Segment(a, 1610, y);
        context.Segment(b, 1590, y);
    }

    // White with the black box of the lower text.
    for (int y = 2000; y >= 1820; --y) {
        const CircleRow row = CircleRowAt(y);
        context.Select(colours.penWhite);
        context.Segment(row.xL(), row.xR(), y);
        context.Select(colours.penBlack);
        context.Segment(1060, 2140, y);
    }

    // Grey steps: black and white at the ends of the chord, four grey blocks between them.
    for (int y = 1820; y >= 1640; --y) {
        const CircleRow row = CircleRowAt(y);
        context.Select(colours.penBlack);
        context.Segment(row.xL(), 880, y);
        context.Select(colours.penWhite);
        context.Segment(row.xR(), 2300, y);
    }
    DrawRowBlocks(context, kGreySteps, 1820, 1640);

    // Black beside the gratings, which come later.
    context.Select(colours.penBlack);
    for (int y = 1640; y >= 1281; --y) {
        const CircleRow row = CircleRowAt(y);
        context.Segment(row.xL(), 710, y);
        context.Segment(row.xR(), 2490, y);
    }

    // Colour bars: yellow and blue at the ends of the chord, four bars between them.
    for (int y = 1100; y >= 740; --y) {
        const CircleRow row = CircleRowAt(y);
        context.Select(colours.penYellow75);
        context.Segment(row.xL(), 880, y);
        context.Select(colours.penBlue75);
        context.Segment(row.xR(), 2300, y);
    }
    DrawRowBlocks(context, kColourBars, 1100, 740);
}

} // namespace

void DrawTestCard(PatternContext& context)
{
    DrawFieldGridAndBorder(context);
    DrawLowerCircleRows(context);
    DrawTestCardGratingsCentreAndTexts(context);
}
