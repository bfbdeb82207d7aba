#include "render/panel/panel_context.h"

#include <cstring>
#include <vector>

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
    // A row of the square is one of two, by the parity of its row of cells; four-pixel spans are
    // too short to fill one by one, so each is laid out once and copied.
    std::vector<std::uint32_t> rows[2];
    for (int parity = 0; parity < 2; ++parity) {
        rows[parity].resize(static_cast<std::size_t>(side));
        for (int x = 0; x < side; ++x)
            rows[parity][x] = (x / kCell + parity) % 2 == 0 ? red : cyan;
    }
    target.FillRows(0, y0, black);
    for (int y = y0; y < y0 + side; ++y) {
        std::uint32_t* row = target.Row(y);
        FillSpan(row, x0, black);
        std::memcpy(row + x0, rows[(y - y0) / kCell % 2].data(), sizeof(std::uint32_t) * side);
        FillSpan(row + x0 + side, w - x0 - side, black);
    }
    target.FillRows(y0 + side, h, black);
}
