#include "render/panel/motion_geometry.h"
#include "render/panel/panel_context.h"

// Tests that move: each frame shows the picture for its frame number, whatever time it is, so
// every frame the monitor shows must carry exactly one new picture for them to look right. No
// frame changes a large area between light and dark, for viewers sensitive to flashing.

// With the texts on, a sync track under each square: a pursuit camera that follows the square
// exactly for four frames sees its marks as one unbroken ladder. The legend, drawn after, may
// cover the last lane's.
void DrawMotionBars(const PanelContext& context)
{
    const PixelBuffer& target = context.target;
    const int speed = context.choices.motionSpeed;
    const std::int64_t frame = context.motion.frame;
    const int background = context.choices.motionBackground;
    target.FillRows(0, target.height, context.Grey(background));
    // Black squares on the lightest background, where white ones would show little contrast.
    const std::uint32_t square = context.Grey(background == 192 ? 0 : 255);
    for (int lane = 0; lane < kMotionBarLanes; ++lane) {
        const PixelRect place = MotionBarSquare(target.width, target.height, lane, frame, speed);
        target.FillRect(place.x0, place.y0, place.x1, place.y1, square);
        if (!context.texts)
            continue;
        const PixelRect marks = MotionBarTrackMarks(target.width, target.height, lane, frame);
        for (int y = marks.y0; y < marks.y1; ++y) {
            std::uint32_t* row = target.Row(y);
            for (int x = MotionBarFirstMark(target.width, target.height, lane, frame, speed); x < target.width;
                 x += kTrackMarkStep)
                row[x] = square;
        }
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
