#include "render/panel/panel_context.h"
#include "render/pattern_catalogue.h"

// Black level and white level: a field of black (or white) with a band across the middle third
// of 32 steps just off it. A signal squeezed into the limited 16-235 range, shown as full range,
// swallows the first 16 (or 20) steps.
void DrawLevelSteps(const PanelContext& context)
{
    const PixelBuffer& target = context.target;
    const bool black = context.pattern == Pattern::BlackLevel;
    const int ground = black ? 0 : 255;
    const int firstStep = black ? 1 : 254;
    const int direction = black ? 1 : -1;

    const int bandTop = target.height / 3;
    const int bandBottom = static_cast<int>(static_cast<std::int64_t>(target.height) * 2 / 3);
    target.FillRows(0, bandTop, context.Grey(ground));
    target.FillRows(bandBottom, target.height, context.Grey(ground));
    if (bandTop >= bandBottom)
        return;
    // Each row filled step by step: plain stores write a screen faster than copies of a row do.
    for (int y = bandTop; y < bandBottom; ++y)
        for (int k = 0; k < 32; ++k)
            target.FillRect(PartStart(k, 32, target.width), y, PartStart(k + 1, 32, target.width), y + 1,
                            context.Grey(firstStep + direction * k));
}
