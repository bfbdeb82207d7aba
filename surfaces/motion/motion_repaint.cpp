/*
 * Works out which part of a window to repaint for one frame of a moving test. The changed
 * rectangles come in device pixels, Logical() converts each one, and the legend's box joins them
 * while texts are on.
 */
#include "surfaces/motion/motion_repaint.h"

#include "render/panel/motion_geometry.h"
#include "render/pattern_catalogue.h"

#include <cmath>

namespace {

// The legend's box never reaches beyond 60 % of the width and 64 pixels up from the bottom.
constexpr int kLegendHeight = 64;

// Rounds outwards so that no changed device pixel is left out: at ratio 1.5, x from 10 to 20
// becomes 6 to 14, a width of 8.
QRect Logical(int x0, int y0, int x1, int y1, qreal ratio)
{
    const auto left = static_cast<int>(std::floor(x0 / ratio));
    const auto top = static_cast<int>(std::floor(y0 / ratio));
    const auto right = static_cast<int>(std::ceil(x1 / ratio));
    const auto bottom = static_cast<int>(std::ceil(y1 / ratio));
    return QRect(left, top, right - left, bottom - top);
}

} // namespace

QRegion MotionRepaintRegion(const DisplaySettings& settings, QSize device, qreal ratio, std::int64_t frame)
{
    if (ratio <= 0)
        ratio = 1;
    QRegion region;
    for (const PixelRect& rect : MotionChange(settings.pattern, device.width(), device.height(), frame,
                                              MotionBarLook{settings.choices.motionSpeed, settings.textOn}))
        region += Logical(rect.x0, rect.y0, rect.x1, rect.y1, ratio);
    if (settings.textOn && IsMotionTest(settings.pattern)) {
        const auto legendWidth = static_cast<int>(static_cast<std::int64_t>(device.width()) * 60 / 100);
        region += Logical(0, device.height() - kLegendHeight, legendWidth, device.height(), ratio);
    }
    return region;
}
