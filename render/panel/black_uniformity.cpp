#include "render/panel/panel_context.h"

#include <algorithm>

namespace {

// Halves rounded down also below zero, where a cross thicker than a narrow picture starts.
int FloorHalf(int value) { return value >= 0 ? value / 2 : -((1 - value) / 2); }

} // namespace

// Black uniformity: a dark screen shows clouds and bright corners, and a small bright object the
// glow a backlight of zones spreads around it. The cross is a line about a 108th of the height
// thick (10 pixels at 1080 rows), a quarter of each side long.
void DrawBlackUniformity(const PanelContext& context)
{
    const PixelBuffer& target = context.target;
    const int w = target.width, h = target.height;
    const int thickness = std::max(1, (h + 54) / 108);
    const std::uint32_t white = context.Grey(255);
    target.FillRows(0, h, context.Grey(0));
    const int barTop = FloorHalf(h - thickness), barLeft = FloorHalf(w - thickness);
    target.FillRect(w / 2 - w / 8, barTop, w / 2 + w / 8, barTop + thickness, white);
    target.FillRect(barLeft, h / 2 - h / 8, barLeft + thickness, h / 2 + h / 8, white);
}
