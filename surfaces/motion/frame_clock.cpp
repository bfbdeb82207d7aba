/*
 * Turns a stream of time stamps into a frame count, a drop count and a measured rate. FrameShown()
 * does all the adding up, judging each interval against the period that SetModeRate() derives; the
 * other methods read the totals back or reset them. A first frame, a pause or a backward stamp
 * only moves the reference point for the next interval.
 */
#include "surfaces/motion/frame_clock.h"

#include <cmath>

void FrameClock::SetModeRate(double hz)
{
    modeRate_ = hz > 0 && std::isfinite(hz) ? hz : 0;
    periodNs_ = modeRate_ > 0 ? static_cast<std::int64_t>(std::llround(1e9 / modeRate_)) : 0;
}

void FrameClock::Restart()
{
    const double rate = modeRate_;
    *this = FrameClock(rate);
}

void FrameClock::FrameShown(std::int64_t timestamp)
{
    const bool measured = framesShown_ > 0 && !paused_ && timestamp >= last_;
    if (framesShown_ == 0)
        first_ = timestamp;
    ++framesShown_;
    paused_ = false;
    if (!measured) {
        last_ = timestamp;
        return;
    }

    // At 60 Hz the period is 16666667 ns: an interval of 33333334 ns rounds to 2 periods, so 1
    // drop, while 25000000 ns stays just under the boundary and counts none.
    Interval interval{timestamp - last_, 0};
    last_ = timestamp;
    // Integer arithmetic keeps the 1.5 boundary exact: 2 * interval > 3 * period.
    if (periodNs_ > 0 && 2 * interval.nanoseconds > 3 * periodNs_)
        interval.dropped = static_cast<int>(
            std::llround(static_cast<double>(interval.nanoseconds) / static_cast<double>(periodNs_)) - 1);
    dropped_ += interval.dropped;
    ++measuredIntervals_;
    measuredTime_ += interval.nanoseconds;

    // Once the ring is full this slot is historyStart_ itself, so the oldest interval is
    // overwritten and the start moves on.
    history_[static_cast<std::size_t>((historyStart_ + historySize_) % kHistory)] = interval;
    if (historySize_ < kHistory)
        ++historySize_;
    else
        historyStart_ = (historyStart_ + 1) % kHistory;
}

std::optional<double> FrameClock::MeasuredRate() const
{
    if (measuredIntervals_ == 0 || measuredTime_ <= 0)
        return std::nullopt;
    return static_cast<double>(measuredIntervals_) * 1e9 / static_cast<double>(measuredTime_);
}

std::vector<FrameClock::Interval> FrameClock::RecentIntervals() const
{
    std::vector<Interval> intervals;
    intervals.reserve(static_cast<std::size_t>(historySize_));
    for (int i = 0; i < historySize_; ++i)
        intervals.push_back(history_[static_cast<std::size_t>((historyStart_ + i) % kHistory)]);
    return intervals;
}
