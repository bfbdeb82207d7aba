/*
 * Drives a live view through pattern changes, key presses and its full-screen window, and checks
 * when its frames run, stop, restart or pause and how much of it each frame repaints. The fixture
 * shows the view and reads frame numbers from the view's own clock, and its waits run the event
 * loop so that paints can happen meanwhile. Patterns 131 and 132 move, while 101 stands still.
 */
#include "surfaces/calvorin_view.h"
#include "surfaces/pattern_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr std::int32_t kBars = 131;
constexpr std::int32_t kCounter = 132;

// Keeps the region of every paint a widget receives.
class PaintRegions : public QObject {
public:
    explicit PaintRegions(QObject* watched) { watched->installEventFilter(this); }
    std::vector<QRegion> regions;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            regions.push_back(static_cast<QPaintEvent*>(event)->region());
        // False passes the event on, so the widget still paints.
        return false;
    }
};

class MotionViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        view.resize(640, 480);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    std::int64_t Frame() const { return view.Motion().Clock().FrameNumber(); }
    bool WaitForFrame(std::int64_t frame)
    {
        // Gives up with false after five seconds, so callers assert on the result.
        return QTest::qWaitFor([&] { return Frame() >= frame; }, 5000);
    }
    void Press(int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    }

    DisplaySettings settings;
    // Takes the settings, so it has to be declared after them.
    CCalvorinView view{settings};
};

TEST_F(MotionViewTest, FramesRunWhileATestThatMovesShowsAndRestartOnlyWithANewOne)
{
    EXPECT_FALSE(view.Motion().Running()) << "a still pattern asks for no frames";
    view.OnSelectPattern(kBars);
    // Twelve frames put the count well past 6, so the later check for a number under 6 can pass
    // only if the count went back.
    ASSERT_TRUE(WaitForFrame(12));

    // Masks, texts and lines keep the frames running.
    for (int key : {Qt::Key_R, Qt::Key_T, Qt::Key_L}) {
        const std::int64_t before = Frame();
        Press(key);
        ASSERT_TRUE(WaitForFrame(before + 2)) << key;
    }

    // Another test that moves starts from frame 0; a still pattern stops the frames.
    view.OnSelectPattern(kCounter);
    QTest::qWait(30);
    EXPECT_LT(Frame(), 6);
    ASSERT_TRUE(WaitForFrame(3));
    view.OnSelectPattern(101);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.Motion().Running(); }, 1000));
    const std::int64_t stopped = Frame();
    QTest::qWait(100);
    // One frame may already have been due when the pattern changed.
    EXPECT_LE(Frame(), stopped + 1);

    // Coming back to it is becoming current again.
    view.OnSelectPattern(kCounter);
    QTest::qWait(30);
    EXPECT_LT(Frame(), 6);
}

TEST_F(MotionViewTest, RepaintsOnlyWhatMovedAndTheLegend)
{
    view.OnSelectPattern(kBars);
    ASSERT_TRUE(WaitForFrame(3));
    // Installed only after frame 3, so the full repaint that comes with a new pattern is not
    // recorded.
    PaintRegions paints(&view);
    ASSERT_TRUE(WaitForFrame(Frame() + 5));
    ASSERT_FALSE(paints.regions.empty());
    const QRegion whole(view.rect());
    for (const QRegion& region : paints.regions) {
        EXPECT_NE(region, whole);
        // Three squares of at most 80 x 80 before and after, and the legend's box.
        EXPECT_LE(region.boundingRect().height(), 480);
        long long area = 0;
        for (const QRect& rect : region)
            area += static_cast<long long>(rect.width()) * rect.height();
        // 38,400 + 24,576 = 62,976 pixels, about a fifth of the 307,200 in the view.
        EXPECT_LE(area, 6 * 80 * 80 + 384 * 64);
    }
}

TEST_F(MotionViewTest, FullScreenStartsItsOwnFramesAndTheCoveredViewStandsStill)
{
    settings.pattern = kCounter;
    view.update();
    ASSERT_TRUE(WaitForFrame(5));

    view.OnViewFullScreen();
    QPointer<CFullScreenWnd> window;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<CFullScreenWnd*>(top))
            window = found;
    ASSERT_TRUE(window);
    auto* fullScreenMotion = window->findChild<MotionAnimator*>();
    ASSERT_NE(fullScreenMotion, nullptr);
    const std::int64_t covered = Frame();
    // Ten frames at 60 Hz take about 167 ms, longer than the 120 ms limit below, so a covered time
    // counted as an interval would show.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fullScreenMotion->Clock().FrameNumber() >= 10; }, 5000));
    EXPECT_FALSE(view.Motion().Running());
    EXPECT_LE(Frame(), covered + 1);

    window->close();
    // The QPointer turns null once the window is destroyed, so this waits for the deletion and not
    // just for the hiding.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 1000));
    ASSERT_TRUE(WaitForFrame(covered + 5)) << "the view goes on where it stood";
    // The time covered is a pause: no interval as long as it is among the view's.
    for (const FrameClock::Interval& interval : view.Motion().Clock().RecentIntervals())
        EXPECT_LT(interval.nanoseconds, 120'000'000);
}

} // namespace
