#pragma once

#include "render/motion_status.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// Counts the frames a motion test shows and judges their timing. It is told when each frame was
// shown, as a monotonic time stamp in nanoseconds, by whoever learns it from the display; it reads
// no clock itself, so the same arithmetic serves the windows, the refresh measurement and tests.
//
// The animation advances one step per frame shown, never by elapsed time: the frame to draw next
// is the number of frames shown since the last restart. A frame interval longer than one and a
// half frame periods of the display's mode means the display showed frames without a new picture:
// round(interval / period) - 1 of them.
class FrameClock {
public:
    static constexpr int kHistory = MotionStatus::kIntervals;

    struct Interval {
        std::int64_t nanoseconds = 0;
        int dropped = 0; // frames the display showed in this interval without a new picture
    };

    // modeRate is the display mode's refresh rate in Hz; 0 when unknown, which counts no drops.
    explicit FrameClock(double modeRate = 0) { SetModeRate(modeRate); }

    void SetModeRate(double hz);
    double ModeRate() const { return modeRate_; }

    // Back to frame 0, forgetting every frame and interval.
    void Restart();

    // The next frame follows a gap that is neither a drop nor measured time: the window was
    // hidden or covered, or stopped drawing for a while of its own accord.
    void Pause() { paused_ = true; }

    // A frame was shown at `timestamp` (nanoseconds on a monotonic clock). Time stamps that go
    // backwards are taken as a pause rather than as a negative interval.
    void FrameShown(std::int64_t timestamp);

    // The number of the frame to draw next: 0 before any was shown.
    std::int64_t FrameNumber() const { return framesShown_; }
    std::int64_t FramesShown() const { return framesShown_; }
    std::int64_t DroppedFrames() const { return dropped_; }

    // Frames per second over the measured intervals, (frames - 1) / (last - first) when there was
    // no pause; nullopt before the first interval.
    std::optional<double> MeasuredRate() const;

    // Up to the last kHistory intervals, oldest first.
    std::vector<Interval> RecentIntervals() const;

    // Time from the first frame shown to the last, pauses included; 0 before two frames.
    std::int64_t Elapsed() const { return framesShown_ > 1 ? last_ - first_ : 0; }

private:
    double modeRate_ = 0;
    std::int64_t periodNs_ = 0;
    std::int64_t framesShown_ = 0;
    std::int64_t dropped_ = 0;
    std::int64_t first_ = 0;
    std::int64_t last_ = 0;
    std::int64_t measuredIntervals_ = 0;
    std::int64_t measuredTime_ = 0;
    bool paused_ = false;
    std::array<Interval, kHistory> history_{};
    int historyStart_ = 0;
    int historySize_ = 0;
};
