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

// Motion bars: three equal lanes, each with a square of side floor(lane height / 2) centred in
// it, moving right by s, 2s and 4s pixels per frame (s is 4 unless the user steers it) and coming
// back in from the left.
inline constexpr int kMotionBarLanes = 3;
constexpr int MotionBarLaneSpeed(int speed, int lane) { return speed << lane; }
// The square of lane j in frame n, clipped to the target; empty while it is outside (frame 0).
PixelRect MotionBarSquare(int width, int height, int lane, std::int64_t frame, int speed = 4);

// The pursuit camera's sync track under the square of lane j: the 8 rows from 4 below the square
// on, cut at the lane's end, across the whole width. In frame n the marks fill rows 2(n mod 4)
// and 2(n mod 4) + 1 of it, one pixel wide at the square's unclipped left edge + 16k.
inline constexpr int kTrackGap = 4;
inline constexpr int kTrackRows = 8;
inline constexpr int kTrackMarkStep = 16;
PixelRect MotionBarTrack(int width, int height, int lane);
// The rows of the track that carry marks in frame n (clipped like the track), and the x of the
// first mark at or right of 0; both empty or meaningless when the track is.
PixelRect MotionBarTrackMarks(int width, int height, int lane, std::int64_t frame);
int MotionBarFirstMark(int width, int height, int lane, std::int64_t frame, int speed);

// How the motion bars are shown: the slowest square's speed, and whether the sync tracks are
// drawn (with the texts on).
struct MotionBarLook {
    int speed = 4;
    bool track = false;
};

// Frame counter: a band across the middle, rows floor(15H/32) up to floor(17H/32), in 16 equal
// parts of which part n mod 16 is lit.
inline constexpr int kCounterParts = 16;
PixelRect FrameCounterBand(int width, int height);
PixelRect FrameCounterPart(int width, int height, std::int64_t frame);

// What differs between frame n - 1 and frame n of a test that moves (not counting its legend):
// the squares or parts that were lit and are lit now. Nothing for a pattern that does not move.
std::vector<PixelRect> MotionChange(std::int32_t pattern, int width, int height, std::int64_t frame,
                                    MotionBarLook look = {});
