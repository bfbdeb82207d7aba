#include "surfaces/motion/pacer_backends.h"

#include <QTimer>

#include <cmath>

namespace {

// Ticks on a grid of whole frame periods, like a display: a request made late waits for the next
// tick instead of starting a new grid, so drawing too slowly shows up as dropped frames.
class TimerPacer : public DisplayPacer::Backend {
public:
    TimerPacer(std::function<double()> rate, FrameDelivery deliver)
        : rate_(std::move(rate)), deliver_(std::move(deliver))
    {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            lastTick_ = nextTick_;
            deliver_(MonotonicNanoseconds());
        });
    }

    void Request() override
    {
        const double rate = rate_();
        // A screen that reports no rate is taken as the commonest one.
        const auto period = static_cast<std::int64_t>(std::llround(1e9 / (rate >= 1 && rate <= 1000 ? rate : 60.0)));
        const std::int64_t now = MonotonicNanoseconds();
        if (lastTick_ == 0 || now - lastTick_ > 4 * period)
            lastTick_ = now - period; // a new start, or back after a long pause
        nextTick_ = lastTick_ + period;
        if (nextTick_ < now)
            nextTick_ += (now - nextTick_ + period - 1) / period * period;
        timer_.start(static_cast<int>((nextTick_ - now + 999'999) / 1'000'000));
    }

    void Cancel() override { timer_.stop(); }
    bool Synchronised() const override { return false; }
    const char* Method() const override { return "timer"; }

private:
    std::function<double()> rate_;
    FrameDelivery deliver_;
    QTimer timer_;
    std::int64_t lastTick_ = 0;
    std::int64_t nextTick_ = 0;
};

} // namespace

std::unique_ptr<DisplayPacer::Backend> MakeTimerPacer(std::function<double()> rate, FrameDelivery deliver)
{
    return std::make_unique<TimerPacer>(std::move(rate), std::move(deliver));
}
