#include "render/patterns.h"

// The grid is not symmetric about the canvas centre: its first vertical line is 70 units from
// the left edge and its first horizontal line 20 units from the top.
void DrawGridLines(PatternContext& context)
{
    DrawingSurface& surface = context.surface;
    for (int x = 70; x < 3199; x += 180) {
        surface.MoveTo(x, 0);
        surface.LineTo(x, 2399);
    }
    for (int y = 20; y < 2399; y += 180) {
        surface.MoveTo(0, y);
        surface.LineTo(3199, y);
    }
}

void DrawGrid(PatternContext& context)
{
    context.surface.Rectangle(0, 0, 3199, 2399); // black pen and brush, from the frame
    context.Select(context.LinePen());
    DrawGridLines(context);
}

void DrawGridCircle(PatternContext& context)
{
    context.surface.Rectangle(0, 0, 3199, 2399);
    context.Select(context.LinePen());
    context.surface.Ellipse(510, 110, 2690, 2290); // filled black, still selected from the frame
    DrawGridLines(context);
}
