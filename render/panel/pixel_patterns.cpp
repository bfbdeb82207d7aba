#include "render/panel/panel_context.h"

#include <vector>

// Patterns of single pixels: any scaling between the program and the panel turns them into grey
// mush or moiré, and panels with a weak inversion scheme flicker on them.

void DrawCheckerboard(const PanelContext& context)
{
    const PixelBuffer& target = context.target;
    const std::uint32_t white = context.Grey(255), black = context.Grey(0);
    std::vector<std::uint32_t> even(target.width), odd(target.width);
    for (int x = 0; x < target.width; ++x) {
        even[x] = x % 2 == 0 ? white : black;
        odd[x] = x % 2 == 0 ? black : white;
    }
    for (int y = 0; y < target.height; ++y)
        target.CopyRow(y, y % 2 == 0 ? even.data() : odd.data());
}

void DrawVerticalStripes(const PanelContext& context)
{
    const PixelBuffer& target = context.target;
    std::uint32_t* first = target.Row(0);
    for (int x = 0; x < target.width; ++x)
        first[x] = context.Grey(x % 2 == 0 ? 255 : 0);
    for (int y = 1; y < target.height; ++y)
        target.CopyRow(y, first);
}

void DrawHorizontalStripes(const PanelContext& context)
{
    const PixelBuffer& target = context.target;
    for (int y = 0; y < target.height; ++y)
        target.FillRows(y, y + 1, context.Grey(y % 2 == 0 ? 255 : 0));
}

// White lines every 32 pixels from the top left, and on the last column and row so that every
// edge of the panel shows; a red cross through the middle.
void DrawPixelGrid(const PanelContext& context)
{
    const PixelBuffer& target = context.target;
    const int w = target.width, h = target.height;
    const std::uint32_t white = context.Grey(255), black = context.Grey(0), red = context.Masked(255, 0, 0);
    std::vector<std::uint32_t> plain(w, black), lined(w, white), centre(w, red);
    for (int x = 0; x < w; x += 32)
        plain[x] = white;
    plain[w - 1] = white;
    plain[w / 2] = lined[w / 2] = red;
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* row = y == h / 2 ? centre.data() : y % 32 == 0 || y == h - 1 ? lined.data() : plain.data();
        target.CopyRow(y, row);
    }
}
