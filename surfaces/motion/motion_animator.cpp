/*
 * Runs a paint loop that moves one display frame at a time. FramePainted() asks the pacer for a
 * frame, OnFrameDue() counts it and emits frameAdvanced(), and the repaint that this prompts is
 * expected to call FramePainted() again. A paint that makes no request therefore ends the loop,
 * and a later one that does restarts it. Hiding, loss of exposure and suspension all go through
 * Pause(), which drops the pending request and marks the gap in the clock.
 */
#include "surfaces/motion/motion_animator.h"

#include "render/pattern_catalogue.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

MotionAnimator::MotionAnimator(QWidget* widget) : QObject(widget), widget_(widget)
{
    widget_->installEventFilter(this);
}

MotionAnimator::~MotionAnimator() = default;

// The pacer is made for the native window the widget shows in, once there is one: a window that
// is made again (another screen, another parent) needs a new pacer.
bool MotionAnimator::EnsurePacer()
{
    QWindow* window = widget_->window()->windowHandle();
    if (!window)
        return false;
    if (pacer_ && window == window_)
        return true;
    if (window_)
        window_->removeEventFilter(this);
    window_ = window;
    window_->installEventFilter(this);
    pacer_ = std::make_unique<DisplayPacer>(widget_->window());
    connect(pacer_.get(), &DisplayPacer::frameDue, this, &MotionAnimator::OnFrameDue);
    // Another monitor may run at another rate.
    connect(window_, &QWindow::screenChanged, this, [this] {
        if (pacer_)
            clock_.SetModeRate(pacer_->ModeRate());
    });
    clock_.SetModeRate(pacer_->ModeRate());
    // The next stamp comes from a new pacer, so the time taken by the switch must not be measured
    // or counted as drops.
    clock_.Pause();
    return true;
}

void MotionAnimator::Restart()
{
    // A frame still pending from the old run would otherwise be counted as frame 0 of the new one.
    if (pacer_)
        pacer_->Cancel();
    clock_.Restart();
}

bool MotionAnimator::Follow(std::int32_t pattern)
{
    const bool moving = IsMotionTest(pattern);
    if (moving && pattern != followed_)
        Restart();
    // Storing 0 for a still pattern makes a return to the same test start again from frame 0.
    followed_ = moving ? pattern : 0;
    return moving;
}

void MotionAnimator::FramePainted()
{
    // The order matters: EnsurePacer() sets window_, which the exposure check then dereferences.
    if (suspended_ || !widget_->isVisible() || !EnsurePacer() || !window_->isExposed())
        return;
    pacer_->RequestFrame();
}

void MotionAnimator::SetSuspended(bool suspended)
{
    if (suspended == suspended_)
        return;
    suspended_ = suspended;
    if (suspended_)
        Pause();
    else
        widget_->update(); // its paint starts the frames again
}

void MotionAnimator::Pause()
{
    if (pacer_)
        pacer_->Cancel();
    clock_.Pause();
}

bool MotionAnimator::Synchronised() const { return pacer_ && pacer_->Synchronised(); }

bool MotionAnimator::Running() const { return pacer_ && pacer_->Pending(); }

MotionStatus MotionAnimator::Status() const
{
    MotionStatus status;
    status.frame = clock_.FrameNumber();
    status.modeRate = clock_.ModeRate();
    if (const auto rate = clock_.MeasuredRate()) {
        status.measured = true;
        status.measuredRate = *rate;
    }
    status.dropped = clock_.DroppedFrames();
    status.synchronised = Synchronised();
    for (const FrameClock::Interval& interval : clock_.RecentIntervals())
        status.intervals.push_back({interval.nanoseconds, interval.dropped});
    return status;
}

bool MotionAnimator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget_ && event->type() == QEvent::Hide)
        Pause();
    if (watched == window_ && event->type() == QEvent::Expose && !window_->isExposed())
        Pause();
    return false;
}

void MotionAnimator::OnFrameDue(qint64 timestamp)
{
    clock_.FrameShown(timestamp);
    // FrameShown() has already raised the number, so the frame just shown is one less: 0 after the
    // first.
    emit frameAdvanced(clock_.FrameNumber() - 1);
}
