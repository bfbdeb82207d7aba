#include "render/panel/panel_context.h"

// Sub-pixel layout: red cells beside cyan ones. Red lights one stripe of each pixel and cyan the
// other two, so the gap between a red cell's lit stripe and the next cell's shows as a thin dark
// line on the side where the panel puts red.

namespace {

constexpr int kCell = 4;

} // namespace

void DrawSubpixelLayout(const PanelContext& context)
{
    const PixelBuffer& target = context.target;
    const int w = target.width, h = target.height;
    const int side = std::min(w, h) / 3;
    const int x0 = (w - side) / 2, y0 = (h - side) / 2;
    const std::uint32_t black = context.Grey(0), red = context.Masked(255, 0, 0), cyan = context.Masked(0, 255, 255);
    target.FillRows(0, y0, black);
    for (int y = y0; y < y0 + side; ++y) {
        std::uint32_t* row = target.Row(y);
        FillSpan(row, x0, black);
        for (int i = 0; i * kCell < side; ++i) {
            const int left = x0 + i * kCell;
            FillSpan(row + left, std::min(kCell, x0 + side - left), (i + (y - y0) / kCell) % 2 == 0 ? red : cyan);
        }
        FillSpan(row + x0 + side, w - x0 - side, black);
    }
    target.FillRows(y0 + side, h, black);
}
