#include "render/panel/digit_font.h"
#include "render/panel/panel_context.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <string>
#include <utility>

// Overscan and aspect: a monitor or television that crops the picture hides its outer frames, and
// the first one seen whole says how much is lost; one that does not keep the picture's shape
// makes the circle an ellipse.

namespace {

// The frames k % in from each edge, k = 1 to 5, in these colours.
constexpr std::array<Colour, 5> kFrameColours = {RGB(255, 0, 0), RGB(255, 255, 0), RGB(0, 255, 0), RGB(0, 255, 255),
                                                 RGB(255, 0, 255)};

// round(length * k / 100), halves up.
int PercentOf(int length, int k) { return static_cast<int>((static_cast<std::int64_t>(length) * k + 50) / 100); }

struct Inset {
    int dx, dy;
};
Inset FrameInset(const PixelBuffer& target, int k) { return {PercentOf(target.width, k), PercentOf(target.height, k)}; }

// The outline of the rectangle from (left, top) to (right, bottom), both corners included.
void DrawOutline(const PixelBuffer& target, int left, int top, int right, int bottom, std::uint32_t value)
{
    if (left > right || top > bottom)
        return;
    target.FillRect(left, top, right + 1, top + 1, value);
    target.FillRect(left, bottom, right + 1, bottom + 1, value);
    target.FillRect(left, top, left + 1, bottom + 1, value);
    target.FillRect(right, top, right + 1, bottom + 1, value);
}

// The largest whole s with s * s <= value (value >= 0).
std::int64_t FloorSqrt(std::int64_t value)
{
    auto s = static_cast<std::int64_t>(std::sqrt(static_cast<double>(value)));
    while (s * s > value)
        --s;
    while ((s + 1) * (s + 1) <= value)
        ++s;
    return s;
}

// Halves rounded up and down also below zero.
std::int64_t FloorHalf(std::int64_t v) { return v >= 0 ? v / 2 : -((1 - v) / 2); }
std::int64_t CeilHalf(std::int64_t v) { return -FloorHalf(-v); }

// A ring one pixel wide around the picture's centre: pixel (x, y) with DX = 2x - (W - 1) and
// DY = 2y - (H - 1), doubled so that a centre between pixels stays whole, lies on it where
// (2R - 1)^2 <= DX^2 + DY^2 < (2R + 1)^2. Each row holds at most two runs, worked out exactly.
void DrawRing(const PixelBuffer& target, int radius, std::uint32_t value)
{
    const std::int64_t w = target.width, inner = (2LL * radius - 1) * (2LL * radius - 1),
                       outer = (2LL * radius + 1) * (2LL * radius + 1);
    for (int y = 0; y < target.height; ++y) {
        const std::int64_t dy = 2LL * y - (target.height - 1);
        const std::int64_t least = inner - dy * dy, beyond = outer - dy * dy;
        if (beyond <= 0)
            continue;
        // |DX| from low to high: low^2 >= least, high^2 < beyond.
        const std::int64_t high = FloorSqrt(beyond - 1);
        std::int64_t low = least <= 0 ? 0 : FloorSqrt(least - 1) + 1;
        if (low > high)
            continue;
        // The right run, then the left one, DX = 2x - (W - 1).
        const std::int64_t rightFrom = CeilHalf(w - 1 + low), rightTo = FloorHalf(w - 1 + high);
        const std::int64_t leftFrom = CeilHalf(w - 1 - high), leftTo = FloorHalf(w - 1 - low);
        for (const auto& [from, to] : {std::pair{leftFrom, leftTo}, std::pair{rightFrom, rightTo}})
            if (from <= to)
                target.FillRect(static_cast<int>(std::max<std::int64_t>(from, 0)), y,
                                static_cast<int>(std::min<std::int64_t>(to + 1, w)), y + 1, value);
    }
}

// "k %" just inside each frame's top left corner, in its colour: as large as fits between that
// frame's top line and the next one's, no more than a dot per 360 rows; none where one does not
// fit.
void DrawFrameNames(const PanelContext& context, const std::array<std::uint32_t, 5>& colours)
{
    const PixelBuffer& target = context.target;
    int room = target.height;
    for (int k = 1; k < 5; ++k)
        room = std::min(room, FrameInset(target, k + 1).dy - FrameInset(target, k).dy - 1);
    for (int scale = std::max(1, target.height / 360); scale >= 1; --scale) {
        if ((kDigitRows + 2) * scale > room)
            continue;
        for (int k = 1; k <= 5; ++k) {
            const Inset inset = FrameInset(target, k);
            DrawDotText(target, inset.dx + 2 * scale, inset.dy + 2 * scale, std::to_string(k) + " %", scale,
                        colours[k - 1]);
        }
        return;
    }
}

} // namespace

void DrawOverscan(const PanelContext& context)
{
    const PixelBuffer& target = context.target;
    const int w = target.width, h = target.height;
    const std::uint32_t white = context.Grey(255);
    target.FillRows(0, h, context.Grey(0));
    DrawOutline(target, 0, 0, w - 1, h - 1, white);
    std::array<std::uint32_t, 5> colours{};
    for (int k = 1; k <= 5; ++k) {
        colours[k - 1] = context.Masked(kFrameColours[k - 1]);
        const Inset inset = FrameInset(target, k);
        DrawOutline(target, inset.dx, inset.dy, w - 1 - inset.dx, h - 1 - inset.dy, colours[k - 1]);
    }
    DrawRing(target, static_cast<int>(static_cast<std::int64_t>(std::min(w, h)) * 35 / 100), white);
    const int n = std::min(w, h) / 40;
    target.FillRect(w / 2 - n, h / 2, w / 2 + n + 1, h / 2 + 1, white);
    target.FillRect(w / 2, h / 2 - n, w / 2 + 1, h / 2 + n + 1, white);
    if (context.texts)
        DrawFrameNames(context, colours);
}

std::string OverscanTitle(std::string_view title, int width, int height)
{
    const int divisor = std::max(1, std::gcd(width, height));
    return QCoreApplication::translate("Pattern", std::string(title).c_str()).toStdString() + " \u00b7 " +
           std::to_string(width) + "\u00d7" + std::to_string(height) + ", " + std::to_string(width / divisor) + ":" +
           std::to_string(height / divisor);
}
