#include "render/patterns.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace {

// One full-height line in its own grey pen. A column whose pen cannot be made is left undrawn
// rather than drawn in whatever pen happens to be selected; the walk goes on.
void DrawColumn(PatternContext& context, int x, int level)
{
    ColourSet& colours = context.colours;
    colours.ReplaceScratchPen(context.surface, context.masks.Grey(level));
    if (colours.penScratch != kNoObject) {
        context.Select(colours.penScratch);
        context.surface.MoveTo(x, 0);
        context.surface.LineTo(x, 2399);
        context.Select(colours.penWhite);
    }
    colours.DeleteScratchPen(context.surface);
}

} // namespace

// Rises from black at the left to white at the right in 256 runs of nearly equal length.
void DrawSaw(PatternContext& context)
{
    const ColumnSampling& sampling = context.sampling;
    if (sampling.columnCount <= 0)
        return;
    // The level is 256 * i / columnCount, rounded down; it is carried from column to column, as
    // a quotient and a remainder, rather than divided out thousands of times a paint.
    int level = 0;
    std::int64_t remainder = 0;
    for (std::int32_t i = 0; i < sampling.columnCount; ++i) {
        DrawColumn(context, sampling.X(i), level);
        for (remainder += 256; remainder >= sampling.columnCount; remainder -= sampling.columnCount)
            ++level;
    }
}

namespace {

int SweepLevel(std::int32_t x)
{
    // Evaluated in exactly this order, so every level matches to the last bit.
    const double position = static_cast<double>(x);
    double t = position * 0.0003125; // 1 / 3200
    t = t * 249.0;
    t = t + 10.0;
    t = position * t;
    const double phase = t * 0.001963495408493621; // pi / 1600
    return static_cast<int>((std::sin(phase) + 1.0) * 127.5);
}

} // namespace

// A sine whose frequency rises across the width: a period of 320 units at the left edge, about
// 6.3 at the right. The phase comes from the truncated x, so columns sharing an x share a grey.
void DrawSweep(PatternContext& context)
{
    const ColumnSampling& sampling = context.sampling;
    if (sampling.columnCount <= 0)
        return;
    // The sine costs more than drawing a column, and a grey depends only on x, which runs from 0
    // to just below 3200: every grey is taken once and kept for every later paint.
    static const std::array<std::uint8_t, 3200> levels = [] {
        std::array<std::uint8_t, 3200> made{};
        for (std::int32_t x = 0; x < 3200; ++x)
            made[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(SweepLevel(x));
        return made;
    }();
    for (std::int32_t i = 0; i < sampling.columnCount; ++i) {
        const std::int32_t x = sampling.X(i);
        const int level = x >= 0 && x < 3200 ? levels[static_cast<std::size_t>(x)] : SweepLevel(x);
        DrawColumn(context, x, level);
    }
}

// Eleven bars of 291 units in steps of 25.5 levels, truncated: the middle bar is 127, not 128.
// The last bar ends at 3201, past the canvas, and is clipped.
void DrawBwBar(PatternContext& context)
{
    DrawingSurface& surface = context.surface;
    ColourSet& colours = context.colours;
    int left = 0;
    std::int32_t accumulator = 0;
    do {
        const Colour grey = context.masks.Grey(accumulator / 2910);
        colours.ReplaceScratchPen(surface, grey);
        if (colours.penScratch != kNoObject)
            context.Select(colours.penScratch);
        colours.ReplaceScratchBrush(surface, grey);
        if (colours.brushScratch != kNoObject)
            context.Select(colours.brushScratch);
        // A bar whose pen or brush cannot be made is left undrawn; the walk goes on.
        if (colours.penScratch != kNoObject && colours.brushScratch != kNoObject)
            surface.Rectangle(left, 0, left + 291, 2399);
        left += 291;
        context.Select(colours.penWhite);
        context.Select(colours.brushWhite);
        colours.DeleteScratchPen(surface);
        colours.DeleteScratchBrush(surface);
        accumulator += 74205;
    } while (accumulator < 816000);
}
