/*
 * Fills the buffer with eight full-height bars; colourPercent sets the six coloured ones, while
 * white stays at 100 % and black at 0 %.
 */
#include "render/broadcast/broadcast_bars.h"
#include "render/broadcast/runs.h"

#include <array>
#include <cstdint>

void FillEbuBars(const BarsContext& context, int colourPercent)
{
    using namespace VideoLevel;
    const PixelBuffer& target = context.target;
    const int p = colourPercent;
    // Each edge is rounded from the full width, so errors do not add up: at 1366 pixels the first
    // bar ends at 171, the second at 342.
    const auto edge = [&target](int k) { return static_cast<int>(RoundedQuotient(std::int64_t{k} * target.width, 8)); };
    const std::array<Run, 8> bars = {{
        {edge(1), context.Grey(kWhite)},
        {edge(2), context.Level(p, p, kBlack)},
        {edge(3), context.Level(kBlack, p, p)},
        {edge(4), context.Level(kBlack, p, kBlack)},
        {edge(5), context.Level(p, kBlack, p)},
        {edge(6), context.Level(p, kBlack, kBlack)},
        {edge(7), context.Level(kBlack, kBlack, p)},
        {target.width, context.Grey(kBlack)},
    }};
    FillBand(target, 0, target.height, bars);
}
