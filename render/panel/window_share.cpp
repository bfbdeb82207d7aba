#include "render/panel/window_share.h"

#include <cmath>
#include <cstdint>

namespace {

// round(side * sqrt(p / 100)) with halves up: the largest s with s - 1/2 <= side * sqrt(p / 100),
// that is 25 (2s - 1)^2 <= side^2 p, found from the floating-point estimate.
int ScaledSide(int side, int percent)
{
    const std::int64_t limit = std::int64_t{side} * side * percent;
    const auto fits = [limit](std::int64_t s) { return 25 * (2 * s - 1) * (2 * s - 1) <= limit; };
    auto scaled = static_cast<std::int64_t>(std::floor(side * std::sqrt(percent / 100.0) + 0.5));
    while (scaled > 0 && !fits(scaled))
        --scaled;
    while (fits(scaled + 1))
        ++scaled;
    return static_cast<int>(scaled);
}

} // namespace

PixelRect WindowShareRect(int width, int height, int percent)
{
    if (width <= 0 || height <= 0 || percent <= 0)
        return {};
    const int w = ScaledSide(width, percent);
    const int h = ScaledSide(height, percent);
    const int left = (width - w) / 2;
    const int top = (height - h) / 2;
    const PixelRect rect{left, top, left + w, top + h};
    return rect.IsEmpty() ? PixelRect{} : rect;
}
