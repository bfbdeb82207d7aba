#include "render/panel/digit_font.h"
#include "render/panel/panel_context.h"
#include "render/pattern_catalogue.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kSteps = 32;

// Each step's code is written under it, so "the first nine look black" can be told as a code
// value. The numbers are as large as fits: no more than a dot per 360 rows of the screen, within
// their step with three dots between neighbours, and a gap of two dots from the band above and
// from the legend below. Where one number does not fit, none is written: a row with gaps would
// look like steps that are missing.
void DrawStepNumbers(const PanelContext& context, const std::array<int, kSteps>& codes, int bandBottom,
                     std::uint32_t ink)
{
    const PixelBuffer& target = context.target;
    const int bottom = LegendTop(target, context.legendWarns);
    for (int scale = std::max(1, target.height / 360); scale >= 1; --scale) {
        const int top = bandBottom + 2 * scale;
        if (top + (kDigitRows + 2) * scale > bottom)
            continue;
        bool fits = true;
        for (int k = 0; k < kSteps && fits; ++k)
            fits = NumberWidth(codes[k], scale) + 3 * scale <=
                   PartStart(k + 1, kSteps, target.width) - PartStart(k, kSteps, target.width);
        if (!fits)
            continue;
        for (int k = 0; k < kSteps; ++k) {
            const int left = PartStart(k, kSteps, target.width);
            const int room = PartStart(k + 1, kSteps, target.width) - left;
            DrawNumber(target, left + (room - NumberWidth(codes[k], scale)) / 2, top, codes[k], scale, ink);
        }
        return;
    }
}

} // namespace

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
    std::array<int, kSteps> codes{};
    for (int k = 0; k < kSteps; ++k)
        codes[k] = firstStep + direction * k;

    const int bandTop = target.height / 3;
    const int bandBottom = static_cast<int>(static_cast<std::int64_t>(target.height) * 2 / 3);
    target.FillRows(0, bandTop, context.Grey(ground));
    target.FillRows(bandBottom, target.height, context.Grey(ground));
    if (bandTop >= bandBottom)
        return;
    // Each row filled step by step: plain stores write a screen faster than copies of a row do.
    for (int y = bandTop; y < bandBottom; ++y)
        for (int k = 0; k < kSteps; ++k)
            target.FillRect(PartStart(k, kSteps, target.width), y, PartStart(k + 1, kSteps, target.width), y + 1,
                            context.Grey(codes[k]));
    // Like the legend, the numbers are the program's voice: unmasked, in a grey that reads on
    // the ground without glaring.
    if (context.texts)
        DrawStepNumbers(context, codes, bandBottom, PixelValue(black ? RGB(96, 96, 96) : RGB(160, 160, 160)));
}
