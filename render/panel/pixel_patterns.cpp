#include "render/panel/panel_context.h"

#include <algorithm>

// Patterns of single pixels: any scaling between the program and the panel turns them into grey
// mush or moiré, and panels with a weak inversion scheme flicker on them.

void DrawCheckerboard(const PanelContext& context)
{
    const PixelBuffer& target = context.target;
    const std::uint32_t white = context.Grey(255), black = context.Grey(0);
    for (int y = 0; y < target.height; ++y)
        FillAlternating(target.Row(y), 0, target.width, y % 2 == 0 ? white : black, y % 2 == 0 ? black : white);
}

void DrawVerticalStripes(const PanelContext& context)
{
    const PixelBuffer& target = context.target;
    const std::uint32_t white = context.Grey(255), black = context.Grey(0);
    for (int y = 0; y < target.height; ++y)
        FillAlternating(target.Row(y), 0, target.width, white, black);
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
    // Rows are filled and then dotted, not copied: plain stores write a screen fastest.
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = target.Row(y);
        if (y == h / 2) {
            FillSpan(row, w, red);
            continue;
        }
        if (y % 32 == 0 || y == h - 1) {
            FillSpan(row, w, white);
        } else {
            FillSpan(row, w, black);
            for (int x = 0; x < w; x += 32)
                row[x] = white;
            row[w - 1] = white;
        }
        row[w / 2] = red;
    }
}
