#pragma once

#include "render/broadcast/video_levels.h"
#include "render/colour.h"
#include "render/panel/pixel_buffer.h"

#include <cstdint>

// What the broadcast bars are drawn with: device pixels over the whole buffer, the masks every
// colour passes through, and the range whose codes the levels become.
struct BarsContext {
    const PixelBuffer& target;
    ChannelMasks masks;
    VideoRange range;

    // A colour given as the percent level of each channel.
    std::uint32_t Level(int red, int green, int blue) const
    {
        return PixelValue(masks.Apply(PercentCode(range, red), PercentCode(range, green), PercentCode(range, blue)));
    }
    std::uint32_t Grey(int percent) const { return Level(percent, percent, percent); }
};

// The HD bars: seven 75 % bars between 40 % grey side panels, a row of 100 % references and 75 %
// white, the ramp row, and the black-level row with its -2 %, +2 % and +4 % stripes.
void FillSmpteHdBars(const BarsContext& context);
// Eight full-height bars from white to black; the six colours at colourPercent (75 or 100).
void FillEbuBars(const BarsContext& context, int colourPercent);
