#include "render/patterns.h"

#include <array>
#include <span>

namespace {

// One filled bar: brush first, then the pen of the same colour, so outline and fill agree.
struct Bar {
    GdiObject ColourSet::*brush;
    GdiObject ColourSet::*pen;
    int left, top, right, bottom;
};

// The seven bars from the left are 400 units wide; the black one ends at the canvas edge, 399.
constexpr std::array<Bar, 8> kBars75 = {{
    {&ColourSet::brushWhite, &ColourSet::penWhite, 0, 0, 400, 2399}, // white stays at full level
    {&ColourSet::brushYellow75, &ColourSet::penYellow75, 400, 0, 800, 2399},
    {&ColourSet::brushCyan75, &ColourSet::penCyan75, 800, 0, 1200, 2399},
    {&ColourSet::brushGreen75, &ColourSet::penGreen75, 1200, 0, 1600, 2399},
    {&ColourSet::brushMagenta75, &ColourSet::penMagenta75, 1600, 0, 2000, 2399},
    {&ColourSet::brushRed75, &ColourSet::penRed75, 2000, 0, 2400, 2399},
    {&ColourSet::brushBlue75, &ColourSet::penBlue75, 2400, 0, 2800, 2399},
    {&ColourSet::brushBlack, &ColourSet::penBlack, 2800, 0, 3199, 2399},
}};

// The red bar comes last so that its brush and pen are still selected for the lower half.
constexpr std::array<Bar, 8> kBarsOverRed75 = {{
    {&ColourSet::brushWhite, &ColourSet::penWhite, 0, 0, 400, 1200},
    {&ColourSet::brushYellow75, &ColourSet::penYellow75, 400, 0, 800, 1200},
    {&ColourSet::brushCyan75, &ColourSet::penCyan75, 800, 0, 1200, 1200},
    {&ColourSet::brushGreen75, &ColourSet::penGreen75, 1200, 0, 1600, 1200},
    {&ColourSet::brushMagenta75, &ColourSet::penMagenta75, 1600, 0, 2000, 1200},
    {&ColourSet::brushBlue75, &ColourSet::penBlue75, 2400, 0, 2800, 1200},
    {&ColourSet::brushBlack, &ColourSet::penBlack, 2800, 0, 3199, 1200},
    {&ColourSet::brushRed75, &ColourSet::penRed75, 2000, 0, 2400, 1200},
}};

// Spans every bar but the white one, which keeps its full height.
constexpr Bar kGreyStrip75 = {&ColourSet::brushWhite75, &ColourSet::penWhite75, 400, 0, 3199, 400};

constexpr std::array<Bar, 8> kBars100 = {{
    {&ColourSet::brushWhite, &ColourSet::penWhite, 0, 0, 400, 2399},
    {&ColourSet::brushYellow100, &ColourSet::penYellow100, 400, 0, 800, 2399},
    {&ColourSet::brushCyan100, &ColourSet::penCyan100, 800, 0, 1200, 2399},
    {&ColourSet::brushGreen100, &ColourSet::penGreen100, 1200, 0, 1600, 2399},
    {&ColourSet::brushMagenta100, &ColourSet::penMagenta100, 1600, 0, 2000, 2399},
    {&ColourSet::brushRed100, &ColourSet::penRed100, 2000, 0, 2400, 2399},
    {&ColourSet::brushBlue100, &ColourSet::penBlue100, 2400, 0, 2800, 2399},
    {&ColourSet::brushBlack, &ColourSet::penBlack, 2800, 0, 3199, 2399},
}};

void DrawBar(PatternContext& context, const Bar& bar)
{
    context.Select(context.colours.*bar.brush, context.colours.*bar.pen);
    context.surface.Rectangle(bar.left, bar.top, bar.right, bar.bottom);
}

void DrawBars(PatternContext& context, std::span<const Bar> bars)
{
    for (const Bar& bar : bars)
        DrawBar(context, bar);
}

} // namespace

void DrawColourBars75(PatternContext& context) { DrawBars(context, kBars75); }

void DrawColourBarsRed75(PatternContext& context)
{
    DrawBars(context, kBarsOverRed75);
    context.surface.Rectangle(0, 1200, 3199, 2399); // in the red bar's brush and pen
}

void DrawColourBarsGray75(PatternContext& context)
{
    DrawBars(context, kBars75);
    DrawBar(context, kGreyStrip75);
}

void DrawColourBars100(PatternContext& context) { DrawBars(context, kBars100); }
