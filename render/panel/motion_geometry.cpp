#include "render/panel/motion_geometry.h"

#include "render/panel/pixel_buffer.h"
#include "render/pattern_catalogue.h"

#include <algorithm>

namespace {

constexpr std::int32_t kMotionBars = Pattern::MotionBars;
constexpr std::int32_t kFrameCounter = Pattern::FrameCounter;

PixelRect Clipped(PixelRect rect, int width, int height)
{
    return {std::max(rect.x0, 0), std::max(rect.y0, 0), std::min(rect.x1, width), std::min(rect.y1, height)};
}

} // namespace

PixelRect MotionBarSquare(int width, int height, int lane, std::int64_t frame)
{
    if (width <= 0 || height <= 0 || lane < 0 || lane >= 3 || frame < 0)
        return {};
    const int top = PartStart(lane, 3, height);
    const int laneHeight = PartStart(lane + 1, 3, height) - top;
    const int side = laneHeight / 2;
    if (side == 0)
        return {};
    const int squareTop = top + (laneHeight - side) / 2;
    // The square travels the width and its own side before it is back where it started, so it
    // leaves at the right edge and comes back in at the left one.
    const std::int64_t travel = static_cast<std::int64_t>(width) + side;
    const auto left =
        static_cast<int>(frame % travel * kMotionBarSpeeds[static_cast<std::size_t>(lane)] % travel) - side;
    const PixelRect square = Clipped({left, squareTop, left + side, squareTop + side}, width, height);
    return square.IsEmpty() ? PixelRect{} : square;
}

PixelRect FrameCounterBand(int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};
    const auto top = static_cast<int>(15LL * height / 32);
    const auto bottom = static_cast<int>(17LL * height / 32);
    return bottom > top ? PixelRect{0, top, width, bottom} : PixelRect{};
}

PixelRect FrameCounterPart(int width, int height, std::int64_t frame)
{
    const PixelRect band = FrameCounterBand(width, height);
    if (band.IsEmpty() || frame < 0)
        return {};
    const auto part = static_cast<int>(frame % kCounterParts);
    const PixelRect lit{PartStart(part, kCounterParts, width), band.y0, PartStart(part + 1, kCounterParts, width),
                        band.y1};
    return lit.IsEmpty() ? PixelRect{} : lit;
}

std::vector<PixelRect> MotionChange(std::int32_t pattern, int width, int height, std::int64_t frame)
{
    std::vector<PixelRect> change;
    auto add = [&](PixelRect rect) {
        if (!rect.IsEmpty())
            change.push_back(rect);
    };
    if (pattern == kMotionBars) {
        for (int lane = 0; lane < 3; ++lane) {
            add(MotionBarSquare(width, height, lane, frame - 1));
            add(MotionBarSquare(width, height, lane, frame));
        }
    } else if (pattern == kFrameCounter) {
        add(FrameCounterPart(width, height, frame - 1));
        add(FrameCounterPart(width, height, frame));
    }
    return change;
}
