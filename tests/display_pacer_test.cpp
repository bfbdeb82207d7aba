#include "surfaces/motion/display_pacer.h"
#include "surfaces/motion/frame_clock.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The offscreen platform has neither frame callbacks nor Present, so the pacer falls back to a
// timer at the screen's rate and must say that it is not synchronised.
TEST(DisplayPacer, FallsBackToATimerThatSaysSo)
{
    QWidget window;
    window.show();
    DisplayPacer pacer(&window);
    EXPECT_FALSE(pacer.Synchronised());
    EXPECT_EQ(pacer.Method(), QStringLiteral("timer"));
    EXPECT_GT(pacer.ModeRate(), 0.0);
}

TEST(DisplayPacer, AnswersEachRequestOnceAndNeverEarly)
{
    QWidget window;
    window.show();
    DisplayPacer pacer(&window);
    FrameClock clock(pacer.ModeRate());
    std::vector<qint64> stamps;
    QObject::connect(&pacer, &DisplayPacer::frameDue, [&](qint64 stamp) {
        stamps.push_back(stamp);
        clock.FrameShown(stamp);
        if (stamps.size() < 12)
            pacer.RequestFrame();
    });
    const qint64 before = MonotonicNanoseconds();
    pacer.RequestFrame();
    pacer.RequestFrame(); // a second request before the answer adds nothing
    ASSERT_TRUE(QTest::qWaitFor([&] { return stamps.size() >= 12; }, 5000));
    QTest::qWait(100);
    EXPECT_EQ(stamps.size(), 12u);
    EXPECT_FALSE(pacer.Pending());

    EXPECT_GE(stamps.front(), before);
    for (std::size_t i = 1; i < stamps.size(); ++i)
        EXPECT_GT(stamps[i], stamps[i - 1]);
    // Paced, not free-running: twelve frames span at least eleven periods (less a millisecond of
    // timer rounding each).
    const double period = 1e9 / pacer.ModeRate();
    EXPECT_GE(static_cast<double>(stamps.back() - stamps.front()), 11 * (period - 1e6));
    EXPECT_EQ(clock.FramesShown(), 12);
}

TEST(DisplayPacer, ACancelledRequestIsNotAnswered)
{
    QWidget window;
    window.show();
    DisplayPacer pacer(&window);
    QSignalSpy due(&pacer, &DisplayPacer::frameDue);
    pacer.RequestFrame();
    pacer.Cancel();
    QTest::qWait(100);
    EXPECT_EQ(due.count(), 0);
    pacer.RequestFrame();
    EXPECT_TRUE(due.wait(1000));
}

} // namespace
