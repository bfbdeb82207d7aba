#include "render/test_card.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

// The second half of the test card (steps 15 to 28): the five sine gratings, the black centre
// strip with its box, cross and ticks, the circle's rows above the colour bars, the side blocks
// with their outline, and the two texts.

namespace {

// One sine grating between x = left and x = right. Each phase carries the wave of the band
// before it on without a jump (360 * k + phase of that band), and the first band starts dark.
struct GratingBand {
    int left;
    int right;
    double waveNumber; // radians per logical unit
    double phase;      // at the left edge
};

constexpr std::array<GratingBand, 5> kGratingBands = {{
    {700, 1060, 0.07930776121062233, 4.71238898038469},
    {1060, 1420, 0.1787915285742991, 33.26318301620873},
    {1420, 1780, 0.2775771642371782, 97.62813330295641},
    {1780, 2140, 0.37671186575045607, 197.55591242834055},
    {2140, 2500, 0.475846567263734, 333.1721840985048},
}};

struct SideBlock {
    GdiObject ColourSet::*brush;
    GdiObject ColourSet::*pen;
    int left, top, right, bottom;
};

// The tall blocks come after the short ones and cover the 10 units where they overlap.
constexpr std::array<SideBlock, 8> kSideBlocks = {{
    {&ColourSet::brushSideBlue, &ColourSet::penSideBlue, 420, 200, 610, 560},
    {&ColourSet::brushSideGreen, &ColourSet::penSideGreen, 250, 200, 430, 1190},
    {&ColourSet::brushSideTan, &ColourSet::penSideTan, 420, 1820, 610, 2180},
    {&ColourSet::brushSideRose, &ColourSet::penSideRose, 250, 1190, 430, 2180},
    {&ColourSet::brushSideBlue, &ColourSet::penSideBlue, 2590, 200, 2780, 560},
    {&ColourSet::brushSideOlive, &ColourSet::penSideOlive, 2770, 200, 2950, 1190},
    {&ColourSet::brushSideTan, &ColourSet::penSideTan, 2590, 1820, 2780, 2180},
    {&ColourSet::brushSideViolet, &ColourSet::penSideViolet, 2770, 1190, 2950, 2180},
}};

struct Point {
    int x, y;
};

// Each outline starts at its first point and returns to it.
constexpr std::array<Point, 9> kLeftOutline = {{
    {250, 200},
    {610, 200},
    {610, 560},
    {430, 560},
    {430, 1820},
    {610, 1820},
    {610, 2180},
    {250, 2180},
    {250, 200},
}};
constexpr std::array<Point, 9> kRightOutline = {{
    {2590, 200},
    {2950, 200},
    {2950, 2180},
    {2590, 2180},
    {2590, 1820},
    {2770, 1820},
    {2770, 560},
    {2590, 560},
    {2590, 200},
}};

// The first sample column of the band that ends at logical x = edge. The boundaries divide by
// 3199 although the columns are spaced by 3200 / columnCount, so a band's first column can lie a
// unit left of its edge. 64 bits keep very wide screens from overflowing.
std::int32_t BoundaryColumn(int edge, std::int32_t columnCount)
{
    return static_cast<std::int32_t>(std::int64_t{edge} * columnCount / 3199);
}

int GratingLevel(const GratingBand& band, int x)
{
    const double a = (static_cast<double>(x) - static_cast<double>(band.left)) * band.waveNumber + band.phase;
    return static_cast<int>((std::sin(a) + 1.0) * 127.5) & 0xFF;
}

// The sine costs more than drawing a column, and a grey depends only on its band and x: each band's
// greys are taken once, from a unit left of the band to its right edge, where the columns of every
// screen 1600 pixels wide or more fall, and kept for every later paint. A column elsewhere, on a
// narrower screen, takes its sine as it comes.
class GratingLevels {
public:
    GratingLevels()
    {
        for (std::size_t b = 0; b < kGratingBands.size(); ++b)
            for (int x = kGratingBands[b].left - 1; x <= kGratingBands[b].right; ++x)
                levels_[b][static_cast<std::size_t>(x - kGratingBands[b].left + 1)] =
                    static_cast<std::uint8_t>(GratingLevel(kGratingBands[b], x));
    }
    int At(std::size_t b, int x) const
    {
        const int at = x - kGratingBands[b].left + 1;
        if (at < 0 || at >= kWidest)
            return GratingLevel(kGratingBands[b], x);
        return levels_[b][static_cast<std::size_t>(at)];
    }

private:
    static constexpr int kWidest = 362; // a band of 360 units, and a unit either side
    static_assert(std::all_of(kGratingBands.begin(), kGratingBands.end(),
                              [](const GratingBand& band) { return band.right - band.left + 2 <= kWidest; }));
    std::array<std::array<std::uint8_t, kWidest>, kGratingBands.size()> levels_{};
};

// 15. One vertical line per sample column, each in its own grey, over rows 1640 up to 1271.
void DrawGratings(PatternContext& context)
{
    static const GratingLevels levels;
    ColourSet& colours = context.colours;
    DrawingSurface& surface = context.surface;
    std::int32_t first = BoundaryColumn(kGratingBands.front().left, context.sampling.columnCount);
    for (std::size_t b = 0; b < kGratingBands.size(); ++b) {
        const std::int32_t end = BoundaryColumn(kGratingBands[b].right, context.sampling.columnCount);
        for (std::int32_t i = first; i < end; ++i) {
            const int x = context.sampling.X(i);
            colours.ReplaceScratchPen(surface, context.masks.Grey(levels.At(b, x)));
            // Without its own pen a column would take the colour of whatever pen is selected;
            // leaving it out is the lesser fault.
            if (colours.penScratch != kNoObject) {
                context.Select(colours.penScratch);
                surface.MoveTo(x, 1640);
                surface.LineTo(x, 1270);
                context.Select(colours.penWhite);
            }
            colours.DeleteScratchPen(surface);
        }
        first = end;
    }
}

// 16 to 19: the black centre strip and box, the cross and the tick marks.
void DrawCentre(PatternContext& context)
{
    DrawingSurface& surface = context.surface;
    const ColourSet& colours = context.colours;

    context.Select(colours.penBlack);
    for (int y = 1280; y >= 1100; --y) {
        const CircleRow row = CircleRowAt(y);
        context.Segment(row.xL(), 1600, y);
        context.Segment(row.xR(), 1600, y);
    }

    // The box starts at 1514, not 1510, and its bottom row is drawn as a segment.
    context.Select(colours.brushBlack, colours.penBlack);
    surface.Rectangle(1514, 920, 1690, 1460);
    context.Segment(1514, 1690, 1460);

    // The thick pen's square ends reach 4 units past each end point, so its vertical arms and
    // ticks stop short by that much; the thin arms overlap each other around the centre instead.
    const bool thick = context.request.thickLines != 0;
    context.Select(context.LinePen());
    surface.MoveTo(520, 1190);
    surface.LineTo(1600, 1190);
    surface.MoveTo(2680, 1190);
    surface.LineTo(1600, 1190);
    surface.MoveTo(1600, thick ? 924 : 920);
    surface.LineTo(1600, thick ? 1190 : 1200);
    surface.MoveTo(1600, thick ? 1456 : 1460);
    surface.LineTo(1600, thick ? 1190 : 1180);

    for (int x = 610; x < 2600; x += 180) {
        surface.MoveTo(x, thick ? 1104 : 1100);
        surface.LineTo(x, 1190);
        surface.MoveTo(x, thick ? 1276 : 1280);
        surface.LineTo(x, 1190);
    }
}

// 20 to 25: the circle's rows above the colour bars, up to the top cap.
void DrawUpperCircleRows(PatternContext& context)
{
    DrawingSurface& surface = context.surface;
    const ColourSet& colours = context.colours;

    // Black with a 75 % white strip at the right edge of the chord, where it reaches past 2480.
    for (int y = 740; y >= 560; --y) {
        const CircleRow row = CircleRowAt(y);
        context.Select(colours.brushWhite75, colours.penWhite75);
        context.Segment(row.xR(), 2460, y);
        const int b = std::min(row.xR(), 2480);
        context.Select(colours.penBlack);
        context.Segment(row.xL(), 2320, y);
        context.Segment(b, 2320, y);
        context.Select(colours.brushWhite75, colours.penWhite75);
    }

    // Seven 75 % white blocks; the rectangle leaves row 740 out, the segment fills it in.
    for (int x = 740; x < 2410; x += 250) {
        surface.Rectangle(x, 740, x + 115, 560);
        context.Segment(x, x + 115, 740);
    }

    // Black at the sides, white in the middle; row 560 is drawn again over the row below.
    for (int y = 560; y >= 381; --y) {
        const CircleRow row = CircleRowAt(y);
        context.Select(colours.penBlack);
        context.Segment(row.xL(), 1070, y);
        context.Segment(row.xR(), 2100, y);
        context.Select(colours.penWhite);
        context.Segment(1060, 2140, y);
    }

    context.Select(colours.brushBlack, colours.penBlack);
    surface.Rectangle(1150, 380, 1165, 560);
    context.Segment(1150, 1165, 560);

    // White at the sides, the black box of the upper text in the middle.
    for (int y = 380; y >= 201; --y) {
        const CircleRow row = CircleRowAt(y);
        context.Select(colours.penWhite);
        context.Segment(row.xL(), 1260, y);
        context.Segment(row.xR(), 1940, y);
        context.Select(colours.penBlack);
        context.Segment(1240, 1960, y);
    }

    // Top cap. The top row's chord is empty and the rows above have none (a NaN is not greater
    // than 0); the two halves of each row overlap around the centre.
    context.Select(colours.penWhite);
    for (int y = 200; y >= 109; --y) {
        const CircleRow row = CircleRowAt(y);
        if (!(row.r > 0.0))
            continue;
        context.Segment(row.xL(), 1604, y);
        context.Segment(row.xR(), 1596, y);
    }
}

void DrawOutline(DrawingSurface& surface, const std::array<Point, 9>& points)
{
    surface.MoveTo(points.front().x, points.front().y);
    for (auto point = points.begin() + 1; point != points.end(); ++point)
        surface.LineTo(point->x, point->y);
}

// 26 and 27: the pastel side blocks and their white outline.
void DrawSideBlocks(PatternContext& context)
{
    for (const SideBlock& block : kSideBlocks) {
        context.Select(context.colours.*block.brush, context.colours.*block.pen);
        context.surface.Rectangle(block.left, block.top, block.right, block.bottom);
    }
    context.Select(context.LinePen());
    DrawOutline(context.surface, kLeftOutline);
    DrawOutline(context.surface, kRightOutline);
}

// 28. The font and colours are set even when the texts are off, so the surface is left the same
// either way; only a textOn of exactly 1 draws them.
void DrawTexts(PatternContext& context)
{
    DrawingSurface& surface = context.surface;
    context.SelectTextFont();
    surface.SetTextColor(context.masks.Apply(0xFF, 0xFF, 0xFF));
    surface.SetBkColor(RGB(0, 0, 0));
    if (context.request.textOn != 1)
        return;
    // Every byte counts, an embedded NUL included.
    surface.TextOut(1270, 215, context.request.text1);
    surface.TextOut(1090, 1835, context.request.text2);
}

} // namespace

void DrawTestCardGratingsCentreAndTexts(PatternContext& context)
{
    DrawGratings(context);
    DrawCentre(context);
    DrawUpperCircleRows(context);
    DrawSideBlocks(context);
    DrawTexts(context);
}
