#pragma once

#include <array>
#include <cstdint>
#include <vector>

// Where the tests that move put their pixels in frame n of a W x H target. Both the drawing and
// the windows' repaint of what changed between two frames are worked out from here.

// Pixels x0 up to, not including, x1 of rows y0 up to y1; empty when x0 >= x1 or y0 >= y1.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool IsEmpty() const { return x0 >= x1 || y0 >= y1; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Motion bars: three equal lanes, each with a white square of side floor(lane height / 2)
// centred in it, moving right by 4, 8 and 16 pixels per frame and coming back in from the left.
inline constexpr std::array<int, 3> kMotionBarSpeeds = {4, 8, 16};
// The square of lane j in frame n, clipped to the target; empty while it is outside (frame 0).
PixelRect MotionBarSquare(int width, int height, int lane, std::int64_t frame);

// Frame counter: a band across the middle, rows floor(15H/32) up to floor(17H/32), in 16 equal
// parts of which part n mod 16 is lit.
inline constexpr int kCounterParts = 16;
PixelRect FrameCounterBand(int width, int height);
PixelRect FrameCounterPart(int width, int height, std::int64_t frame);

// What differs between frame n - 1 and frame n of a test that moves (not counting its legend):
// the squares or parts that were lit and are lit now. Nothing for a pattern that does not move.
std::vector<PixelRect> MotionChange(std::int32_t pattern, int width, int height, std::int64_t frame);
