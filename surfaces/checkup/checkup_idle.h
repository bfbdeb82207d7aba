#pragma once

#include <chrono>
#include <functional>
#include <optional>

// Panel care: a step left alone (no key, click or mouse movement) for the limit is due for a
// pause, so an OLED panel does not hold a static field for long. The window arms a timer with
// TimeLeft() and, when it fires, asks Due(): a timer that fired late or early decides nothing.
class IdleWatch {
public:
    using Clock = std::function<std::chrono::milliseconds()>;

    // A limit of zero never pauses.
    IdleWatch(std::chrono::milliseconds limit, Clock clock);

    // A key, click or mouse movement: the time starts again.
    void Touch();
    bool Due() const;
    // Until the pause is due; nullopt when pausing is off.
    std::optional<std::chrono::milliseconds> TimeLeft() const;

private:
    std::chrono::milliseconds limit_;
    Clock clock_;
    std::chrono::milliseconds lastTouch_;
};
