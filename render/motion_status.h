#pragma once

#include <cstdint>
#include <vector>

// What the tests that move are drawn from, beyond the frame number: the display's timing as the
// window that shows them measured it, for their legend. Where nothing is measured (a picture
// rendered to a file, the benchmark) `measured` is false and the legend shows the speeds at the
// mode's rate and a dash for the rest.
struct MotionStatus {
    static constexpr int kIntervals = 120; // how many of the latest frame intervals are kept

    struct Interval {
        std::int64_t nanoseconds = 0;
        int dropped = 0; // frames the display showed in this interval without a new picture
    };

    std::int64_t frame = 0; // the frame being drawn, counted from 0
    double modeRate = 60;   // the display mode's refresh rate in Hz; 0 when unknown
    bool measured = false;
    double measuredRate = 0; // frames per second actually shown
    std::int64_t dropped = 0;
    bool synchronised = true;        // false: frames are paced by a timer, not by the display
    std::vector<Interval> intervals; // the latest frame intervals, oldest first
};
