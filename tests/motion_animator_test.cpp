#include "surfaces/motion/motion_animator.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A widget that shows a motion test: it records the frame number of every paint and keeps the
// animation going while `moving` is set.
class MovingWidget : public QWidget {
public:
    MovingWidget() : animator(this)
    {
        resize(64, 48);
        QObject::connect(&animator, &MotionAnimator::frameAdvanced, this, [this] { update(); });
    }

    MotionAnimator animator;
    std::vector<std::int64_t> painted;
    bool moving = true;

protected:
    void paintEvent(QPaintEvent*) override
    {
        painted.push_back(animator.Clock().FrameNumber());
        if (moving)
            animator.FramePainted();
    }
};

bool WaitForFrame(MovingWidget& widget, std::int64_t frame)
{
    return QTest::qWaitFor([&] { return !widget.painted.empty() && widget.painted.back() >= frame; }, 5000);
}

TEST(MotionAnimator, PaintsEachFrameNumberOnceFromZero)
{
    MovingWidget widget;
    widget.show();
    ASSERT_TRUE(WaitForFrame(widget, 10));
    ASSERT_GE(widget.painted.size(), 2u);
    EXPECT_EQ(widget.painted.front(), 0);
    // Expose events may paint a frame twice; never does a frame number go back or skip.
    for (std::size_t i = 1; i < widget.painted.size(); ++i) {
        const std::int64_t step = widget.painted[i] - widget.painted[i - 1];
        EXPECT_TRUE(step == 0 || step == 1) << i;
    }
    EXPECT_TRUE(widget.animator.Running());
    EXPECT_FALSE(widget.animator.Synchronised()); // the offscreen platform has only the timer
}

TEST(MotionAnimator, StopsWhenTheWidgetStopsAskingAndRestartsAtZero)
{
    MovingWidget widget;
    widget.show();
    ASSERT_TRUE(WaitForFrame(widget, 3));
    widget.moving = false;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !widget.animator.Running(); }, 1000));
    QTest::qWait(50); // the paint of the frame that was due, which asks for no more
    const std::size_t paints = widget.painted.size();
    QTest::qWait(100);
    EXPECT_EQ(widget.painted.size(), paints);

    widget.moving = true;
    widget.animator.Restart();
    widget.update();
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget.painted.size() > paints; }, 1000));
    EXPECT_EQ(widget.painted[paints], 0);
    EXPECT_EQ(widget.animator.Clock().DroppedFrames(), 0);
}

TEST(MotionAnimator, HiddenOrSuspendedTimeIsAPauseNotDrops)
{
    MovingWidget widget;
    widget.show();
    ASSERT_TRUE(WaitForFrame(widget, 3));

    widget.hide();
    EXPECT_FALSE(widget.animator.Running());
    QTest::qWait(150);
    widget.show();
    const std::int64_t afterHide = widget.animator.Clock().FrameNumber();
    ASSERT_TRUE(WaitForFrame(widget, afterHide + 3));

    widget.animator.SetSuspended(true);
    EXPECT_FALSE(widget.animator.Running());
    widget.update();
    const std::int64_t suspendedAt = widget.animator.Clock().FrameNumber();
    QTest::qWait(150);
    EXPECT_EQ(widget.animator.Clock().FrameNumber(), suspendedAt);
    widget.animator.SetSuspended(false);
    ASSERT_TRUE(WaitForFrame(widget, suspendedAt + 3));

    // Neither gap of 150 ms became a frame interval (nine dropped frames each at 60 Hz).
    for (const FrameClock::Interval& interval : widget.animator.Clock().RecentIntervals())
        EXPECT_LT(interval.nanoseconds, 140'000'000);
}

} // namespace
