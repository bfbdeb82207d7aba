#include "render/panel/motion_geometry.h"
#include "render/panel/panel_context.h"

// Tests that move: each frame shows the picture for its frame number, whatever time it is, so
// every frame the monitor shows must carry exactly one new picture for them to look right. No
// frame changes a large area between light and dark, for viewers sensitive to flashing.

void DrawMotionBars(const PanelContext& context)
{
    const PixelBuffer& target = context.target;
    target.FillRows(0, target.height, context.Grey(64));
    const std::uint32_t white = context.Grey(255);
    for (int lane = 0; lane < 3; ++lane) {
        const PixelRect square = MotionBarSquare(target.width, target.height, lane, context.motion.frame);
        target.FillRect(square.x0, square.y0, square.x1, square.y1, white);
    }
}

void DrawFrameCounter(const PanelContext& context)
{
    const PixelBuffer& target = context.target;
    const PixelRect band = FrameCounterBand(target.width, target.height);
    const std::uint32_t background = context.Grey(32);
    if (band.IsEmpty()) {
        target.FillRows(0, target.height, background);
        return;
    }
    target.FillRows(0, band.y0, background);
    target.FillRows(band.y0, band.y1, context.Grey(64));
    target.FillRows(band.y1, target.height, background);
    const PixelRect lit = FrameCounterPart(target.width, target.height, context.motion.frame);
    target.FillRect(lit.x0, lit.y0, lit.x1, lit.y1, context.Grey(255));
}
