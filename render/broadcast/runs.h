#pragma once

#include "render/panel/pixel_buffer.h"

#include <cstdint>
#include <span>

// A run of one value from where the one before it ends (or the left edge) up to, not including,
// column end.
struct Run {
    int end;
    std::uint32_t value;
};

// Rows top up to bottom, each made of the runs. The first row is filled and the others copied
// from it: a copy of a whole row writes the screen faster than fills of runs a few hundred pixels
// long, which the C library stores through the cache.
inline void FillBand(const PixelBuffer& target, int top, int bottom, std::span<const Run> runs)
{
    if (top >= bottom)
        return;
    int start = 0;
    for (const Run& run : runs) {
        target.FillRect(start, top, run.end, top + 1, run.value);
        start = run.end;
    }
    for (int y = top + 1; y < bottom; ++y)
        target.CopyRow(y, target.Row(top));
}
