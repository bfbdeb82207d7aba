/*
 * Keeps one device pixel position on the screen: keys, pointer and resizing all go through
 * MoveTo(), which clamps it.
 */
#include "surfaces/checkup/checkup_crosshair.h"

#include <algorithm>
#include <cmath>

Crosshair::Crosshair(QSize screen) : screen_(screen) { MoveTo(screen.width() / 2, screen.height() / 2); }

void Crosshair::MoveTo(long long x, long long y)
{
    // The last pixel is width - 1; an empty screen gives 0, as clamp needs an upper bound not
    // below the lower.
    position_.x = static_cast<int>(std::clamp<long long>(x, 0, std::max(screen_.width() - 1, 0)));
    position_.y = static_cast<int>(std::clamp<long long>(y, 0, std::max(screen_.height() - 1, 0)));
}

void Crosshair::Step(int dx, int dy, bool shift, bool ctrl)
{
    const int distance = ctrl ? 100 : shift ? 10 : 1;
    MoveTo(static_cast<long long>(position_.x) + dx * distance, static_cast<long long>(position_.y) + dy * distance);
}

void Crosshair::PointAt(QPointF logical, qreal devicePixelRatio)
{
    // Clamped as doubles first: a position far off the window must not overflow the conversion.
    const auto device = [devicePixelRatio](qreal value) {
        // Rounded down to the pixel containing the point: 10.5 at ratio 1.5 is 15.75, so pixel 15.
        return static_cast<long long>(std::floor(std::clamp(value * devicePixelRatio, -1.0, 1e9)));
    };
    MoveTo(device(logical.x()), device(logical.y()));
}

void Crosshair::Resize(QSize screen)
{
    screen_ = screen;
    MoveTo(position_.x, position_.y);
}
