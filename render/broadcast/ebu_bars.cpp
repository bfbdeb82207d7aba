#include "render/broadcast/broadcast_bars.h"

#include <array>
#include <cstdint>

void DrawEbuBars(const BarsContext& context, int colourPercent)
{
    using namespace VideoLevel;
    const PixelBuffer& target = context.target;
    const int p = colourPercent;
    const std::array<std::uint32_t, 8> bars = {
        context.Grey(kWhite),
        context.Level(p, p, kBlack),
        context.Level(kBlack, p, p),
        context.Level(kBlack, p, kBlack),
        context.Level(p, kBlack, p),
        context.Level(p, kBlack, kBlack),
        context.Level(kBlack, kBlack, p),
        context.Grey(kBlack),
    };
    std::array<int, 9> edges{};
    for (int k = 0; k <= 8; ++k)
        edges[k] = static_cast<int>(RoundedQuotient(std::int64_t{k} * target.width, 8));
    for (int y = 0; y < target.height; ++y)
        for (int k = 0; k < 8; ++k)
            target.FillRect(edges[k], y, edges[k + 1], y + 1, bars[k]);
}
