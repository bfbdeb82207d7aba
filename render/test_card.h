#pragma once

#include "render/patterns.h"

#include <cmath>
#include <cstdint>

// The test card's circle: centre (1600, 1190), radius 1080, filled one row at a time. Both
// halves of the card cut their rows to the same chord, so the arithmetic lives here once.
struct CircleRow {
    double r = 0.0; // half the chord; not a number above and below the circle

    // Only meaningful where r is a number: converting a NaN to an integer is undefined.
    int xL() const { return static_cast<int>(1600.0 - r); }
    int xR() const { return static_cast<int>(r + 1600.0); }
};

inline CircleRow CircleRowAt(int y)
{
    // The square stays in 32 bits and only then becomes a double, so every row's ends come out
    // the same on every build.
    const std::int32_t offset = y - 1190;
    const std::int32_t square = offset * offset;
    return CircleRow{std::sqrt(1166400.0 - static_cast<double>(square))};
}

// Steps 15 onwards: the gratings, the centre strip with its box, cross and ticks, the rows above
// the colour bars, the side blocks and the texts.
void DrawTestCardGratingsCentreAndTexts(PatternContext& context);
