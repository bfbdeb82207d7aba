#include "surfaces/motion/frame_clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr std::int64_t kMs = 1'000'000;
constexpr std::int64_t kPeriod60 = 16'666'667; // what the clock makes of 60 Hz, in ns

// Shows frames at the given time stamps.
void Show(FrameClock& clock, std::initializer_list<std::int64_t> stamps)
{
    for (std::int64_t stamp : stamps)
        clock.FrameShown(stamp);
}

TEST(FrameClock, CountsDroppedFramesFromOneIntervalAtTheModesPeriod)
{
    struct Case {
        std::int64_t interval;
        int dropped;
    };
    const Case cases[] = {
        {kPeriod60, 0},
        {kPeriod60 * 3 / 2, 0},     // exactly 1.5 periods is not yet late
        {kPeriod60 * 3 / 2 + 1, 1}, // just over: round(1.5) - 1
        {2 * kPeriod60, 1},
        {kPeriod60 * 5 / 2 + 1, 2},
        {3 * kPeriod60 - kMs, 2},
        {10 * kPeriod60, 9},
        {1, 0}, // early frames are not drops either
    };
    for (const Case& c : cases) {
        FrameClock clock(60.0);
        Show(clock, {5 * kMs, 5 * kMs + c.interval});
        EXPECT_EQ(clock.DroppedFrames(), c.dropped) << c.interval;
        ASSERT_EQ(clock.RecentIntervals().size(), 1u);
        EXPECT_EQ(clock.RecentIntervals()[0].dropped, c.dropped) << c.interval;
        EXPECT_EQ(clock.RecentIntervals()[0].nanoseconds, c.interval);
    }
}

TEST(FrameClock, FrameNumbersCountFramesShownNotTime)
{
    FrameClock clock(60.0);
    EXPECT_EQ(clock.FrameNumber(), 0);
    Show(clock, {0, kPeriod60, 4 * kPeriod60}); // two frames missed before the third
    EXPECT_EQ(clock.FrameNumber(), 3);
    EXPECT_EQ(clock.FramesShown(), 3);
    EXPECT_EQ(clock.DroppedFrames(), 2);
}

TEST(FrameClock, MeasuredRateIsFramesLessOneOverFirstToLast)
{
    FrameClock clock(60.0);
    EXPECT_FALSE(clock.MeasuredRate());
    clock.FrameShown(1000 * kMs);
    EXPECT_FALSE(clock.MeasuredRate());
    // 151 frames 16 ms apart, with one of them late: the rate is 150 / (last - first).
    std::int64_t t = 1000 * kMs;
    for (int i = 1; i <= 150; ++i) {
        t += i == 70 ? 40 * kMs : 16 * kMs;
        clock.FrameShown(t);
    }
    ASSERT_TRUE(clock.MeasuredRate());
    EXPECT_DOUBLE_EQ(*clock.MeasuredRate(), 150.0 * 1e9 / static_cast<double>(t - 1000 * kMs));
    EXPECT_EQ(clock.Elapsed(), t - 1000 * kMs);
    EXPECT_EQ(clock.DroppedFrames(), 1); // 40 ms is 2.4 periods: one frame
}

TEST(FrameClock, APauseIsNeitherADropNorMeasuredTime)
{
    FrameClock clock(60.0);
    Show(clock, {0, 10 * kMs, 20 * kMs});
    clock.Pause();
    Show(clock, {5000 * kMs, 5010 * kMs});
    EXPECT_EQ(clock.DroppedFrames(), 0);
    EXPECT_EQ(clock.FrameNumber(), 5); // the animation runs on after a pause
    ASSERT_TRUE(clock.MeasuredRate());
    EXPECT_DOUBLE_EQ(*clock.MeasuredRate(), 100.0); // three 10 ms intervals
    EXPECT_EQ(clock.RecentIntervals().size(), 3u);

    // A pause is used up by the frame after it, and a clock that went back is taken as one.
    Show(clock, {5010 * kMs + 3 * kPeriod60, 4000 * kMs});
    EXPECT_EQ(clock.DroppedFrames(), 2);
    EXPECT_EQ(clock.RecentIntervals().size(), 4u);
}

TEST(FrameClock, KeepsTheLast120IntervalsOldestFirst)
{
    FrameClock clock(60.0);
    std::int64_t t = 0;
    clock.FrameShown(t);
    for (int i = 1; i <= 130; ++i) {
        t += i * kMs;
        clock.FrameShown(t);
    }
    const auto intervals = clock.RecentIntervals();
    ASSERT_EQ(intervals.size(), 120u);
    EXPECT_EQ(intervals.front().nanoseconds, 11 * kMs);
    EXPECT_EQ(intervals.back().nanoseconds, 130 * kMs);
}

TEST(FrameClock, RestartForgetsEverythingButTheModeRate)
{
    FrameClock clock(60.0);
    Show(clock, {0, 50 * kMs, 60 * kMs});
    clock.Pause();
    clock.Restart();
    EXPECT_EQ(clock.FrameNumber(), 0);
    EXPECT_EQ(clock.DroppedFrames(), 0);
    EXPECT_FALSE(clock.MeasuredRate());
    EXPECT_TRUE(clock.RecentIntervals().empty());
    EXPECT_EQ(clock.ModeRate(), 60.0);
    Show(clock, {100 * kMs, 150 * kMs}); // the pause went with the restart
    EXPECT_EQ(clock.DroppedFrames(), 2);
}

TEST(FrameClock, AnUnknownModeRateCountsNoDrops)
{
    for (double rate : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        FrameClock clock(rate);
        Show(clock, {0, 1000 * kMs});
        EXPECT_EQ(clock.DroppedFrames(), 0) << rate;
        EXPECT_EQ(clock.ModeRate(), 0.0);
        EXPECT_TRUE(clock.MeasuredRate());
    }
}

} // namespace
