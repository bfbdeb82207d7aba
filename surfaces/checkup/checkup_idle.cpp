/*
 * Measures the time since the last touch against a limit, using the clock handed in.
 */
#include "surfaces/checkup/checkup_idle.h"

#include <algorithm>
#include <utility>

IdleWatch::IdleWatch(std::chrono::milliseconds limit, Clock clock)
    : limit_(limit), clock_(std::move(clock)), lastTouch_(clock_())
{
}

void IdleWatch::Touch() { lastTouch_ = clock_(); }

bool IdleWatch::Due() const { return limit_.count() > 0 && clock_() - lastTouch_ >= limit_; }

std::optional<std::chrono::milliseconds> IdleWatch::TimeLeft() const
{
    if (limit_.count() <= 0)
        return std::nullopt;
    // Never negative: 61 s into a 60 s limit leaves 0, not -1 s.
    return std::max(limit_ - (clock_() - lastTouch_), std::chrono::milliseconds(0));
}
