/*
 * Works out where the moving tests put their pixels from the target's size, the lane and the frame
 * number alone. PlaceSquare is the root for the motion bars: the square, its track and the marks
 * on it follow from the place it returns, so they stay aligned. No state is kept, so MotionChange
 * can ask for the previous frame as easily as for the present one.
 */
#include "render/panel/motion_geometry.h"

#include "render/panel/pixel_buffer.h"
#include "render/pattern_catalogue.h"

#include <algorithm>

namespace {

constexpr std::int32_t kMotionBars = Pattern::MotionBars;
constexpr std::int32_t kFrameCounter = Pattern::FrameCounter;

// A rectangle wholly outside comes out with its edges crossed, which IsEmpty reports; callers then
// return a zeroed one, so that empty results compare equal.
PixelRect Clipped(PixelRect rect, int width, int height)
{
    return {std::max(rect.x0, 0), std::max(rect.y0, 0), std::min(rect.x1, width), std::min(rect.y1, height)};
}

} // namespace

namespace {

// A lane's square before clipping, and where its lane ends; side 0 where nothing fits.
struct SquarePlace {
    int left = 0, top = 0, side = 0, laneEnd = 0;
};

SquarePlace PlaceSquare(int width, int height, int lane, std::int64_t frame, int speed)
{
    // A negative frame is expected here: MotionChange asks for frame - 1, which is -1 at frame 0.
    if (width <= 0 || height <= 0 || lane < 0 || lane >= kMotionBarLanes || frame < 0 || speed <= 0)
        return {};
    const int top = PartStart(lane, kMotionBarLanes, height);
    const int laneEnd = PartStart(lane + 1, kMotionBarLanes, height);
    const int side = (laneEnd - top) / 2;
    if (side == 0)
        return {};
    // The square travels the width and its own side before it is back where it started, so it
    // leaves at the right edge and comes back in at the left one.
    const std::int64_t travel = static_cast<std::int64_t>(width) + side;
    // The frame is reduced before the multiplication to keep the product small however long the
    // test runs; the position is the same. With width 1920, side 180 and 4 pixels a frame, travel
    // is 2100: frame 0 gives -180, frame 45 gives 0, and frame 525 is back at -180.
    const auto left = static_cast<int>(frame % travel * MotionBarLaneSpeed(speed, lane) % travel) - side;
    return {left, top + (laneEnd - top - side) / 2, side, laneEnd};
}

} // namespace

PixelRect MotionBarSquare(int width, int height, int lane, std::int64_t frame, int speed)
{
    const SquarePlace place = PlaceSquare(width, height, lane, frame, speed);
    const PixelRect square =
        Clipped({place.left, place.top, place.left + place.side, place.top + place.side}, width, height);
    return square.IsEmpty() ? PixelRect{} : square;
}

PixelRect MotionBarTrack(int width, int height, int lane)
{
    // Frame 0 and speed 1 are fillers: they affect the square's left edge alone, which the track
    // does not use.
    const SquarePlace place = PlaceSquare(width, height, lane, 0, 1);
    if (place.side == 0)
        return {};
    // In a low lane the gap can pass the lane's end: 12 rows give a square on rows 3 to 8 and a
    // track from row 13, so it is empty.
    const int top = place.top + place.side + kTrackGap;
    const PixelRect track{0, top, width, std::min(top + kTrackRows, place.laneEnd)};
    return track.IsEmpty() ? PixelRect{} : track;
}

PixelRect MotionBarTrackMarks(int width, int height, int lane, std::int64_t frame)
{
    const PixelRect track = MotionBarTrack(width, height, lane);
    if (track.IsEmpty() || frame < 0)
        return {};
    // Frame 6 gives rows 4 and 5 of the track; where the track is cut short, some frames have no
    // marks.
    const int top = track.y0 + 2 * static_cast<int>(frame % 4);
    const PixelRect marks{0, top, width, std::min(top + 2, track.y1)};
    return marks.IsEmpty() ? PixelRect{} : marks;
}

// The remainder of a negative number is negative in C++, so the step is added and the remainder
// taken again: left -180 gives -4, then 12, which is -180 + 12 * 16.
int MotionBarFirstMark(int width, int height, int lane, std::int64_t frame, int speed)
{
    const int left = PlaceSquare(width, height, lane, frame, speed).left;
    // The marks run at left + 16k for every whole k, so the first at or after 0 is left mod 16.
    return (left % kTrackMarkStep + kTrackMarkStep) % kTrackMarkStep;
}

PixelRect FrameCounterBand(int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};
    // At height 1080 the band is rows 506 up to 573; at height 1 both ends round to 0 and there is
    // none.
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
    // On a target narrower than 16 pixels some parts have no column at all.
    return lit.IsEmpty() ? PixelRect{} : lit;
}

// Both frames are placed with the one look.speed, so the list holds for two frames drawn at the
// same speed. The old and new squares may overlap.
std::vector<PixelRect> MotionChange(std::int32_t pattern, int width, int height, std::int64_t frame, MotionBarLook look)
{
    std::vector<PixelRect> change;
    auto add = [&](PixelRect rect) {
        if (!rect.IsEmpty())
            change.push_back(rect);
    };
    if (pattern == kMotionBars) {
        for (int lane = 0; lane < kMotionBarLanes; ++lane) {
            add(MotionBarSquare(width, height, lane, frame - 1, look.speed));
            add(MotionBarSquare(width, height, lane, frame, look.speed));
            // Every frame moves the marks to other rows and places.
            if (look.track)
                add(MotionBarTrack(width, height, lane));
        }
    } else if (pattern == kFrameCounter) {
        add(FrameCounterPart(width, height, frame - 1));
        add(FrameCounterPart(width, height, frame));
    }
    return change;
}
