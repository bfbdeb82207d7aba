#include "app/slideshow.h"
#include "surfaces/key_table.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace std::chrono_literals;

// A clock the test moves by hand, and a slideshow of 10 s that starts on the Grid.
struct SlideshowRun {
    std::chrono::steady_clock::time_point now{};
    DisplaySettings settings;
    int shown = 0;
    QPointer<Slideshow> slideshow;

    SlideshowRun()
    {
        settings.pattern = Pattern::Grid;
        slideshow = new Slideshow(
            settings, 10, [this] { ++shown; }, nullptr, [this] { return now; });
    }
    ~SlideshowRun() { delete slideshow; }

    void After(std::chrono::milliseconds elapsed)
    {
        now += elapsed;
        slideshow->Tick();
    }
};

TEST(Slideshow, StepsThroughThePageCycleEveryInterval)
{
    SlideshowRun run;
    run.After(9999ms);
    EXPECT_EQ(run.settings.pattern, Pattern::Grid) << "too early";
    EXPECT_EQ(run.shown, 0);
    run.After(1ms);
    EXPECT_EQ(run.settings.pattern, Pattern::GridCircle);
    EXPECT_EQ(run.shown, 1);
    // The next interval counts from the step; a late tick does not make the one after it early.
    run.After(15s);
    EXPECT_EQ(run.settings.pattern, Pattern::Testcard);
    run.After(9s);
    EXPECT_EQ(run.settings.pattern, Pattern::Testcard);
    run.After(1s);
    EXPECT_EQ(run.settings.pattern, Pattern::Colorbar75);
    EXPECT_EQ(run.shown, 3);
}

TEST(Slideshow, APauseHoldsThePatternAndAResumeGivesItAWholeInterval)
{
    SlideshowRun run;
    run.After(5s);
    run.slideshow->TogglePause();
    run.After(60s);
    EXPECT_EQ(run.settings.pattern, Pattern::Grid);
    EXPECT_TRUE(run.slideshow->Paused());
    run.slideshow->TogglePause();
    run.After(9s);
    EXPECT_EQ(run.settings.pattern, Pattern::Grid);
    run.After(1s);
    EXPECT_EQ(run.settings.pattern, Pattern::GridCircle);
}

TEST(Slideshow, SpacePausesOverTheTestsOwnSpaceAndAPatternChangedElsewhereEndsIt)
{
    SlideshowRun run;
    run.settings.pattern = Pattern::CustomColour;
    run.slideshow->CheckPattern(); // changed by someone else: ends
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(run.slideshow.isNull());

    SlideshowRun keys;
    QWidget window;
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    // Filtered before the widget sees it: the custom colour's Space would switch its mode.
    QApplication::sendEvent(&window, &space);
    EXPECT_TRUE(keys.slideshow->Paused());
    QApplication::sendEvent(&window, &space);
    EXPECT_FALSE(keys.slideshow->Paused());
    // R changes no pattern: the slideshow goes on.
    QKeyEvent red(QEvent::KeyPress, Qt::Key_R, Qt::NoModifier, QStringLiteral("r"));
    QApplication::sendEvent(&window, &red);
    QCoreApplication::processEvents();
    EXPECT_FALSE(keys.slideshow.isNull());
    QSignalSpy ended(keys.slideshow.data(), &Slideshow::ended);
    keys.settings.pattern = Pattern::Testcard; // as Page Down would have done it
    QKeyEvent page(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QApplication::sendEvent(&window, &page);
    QCoreApplication::processEvents();
    EXPECT_EQ(ended.count(), 1);
}

} // namespace
