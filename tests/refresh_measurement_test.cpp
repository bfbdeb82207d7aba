/*
 * Checks the text line of a refresh measurement and the three ways its window can end: finished
 * with a result, cancelled by input, or stalled for want of frames. The window draws through a
 * callback that records each frame number, and the tests wait on its signals with the event loop
 * running. It deletes itself after each ending, so the tests hold it in a QPointer, which turns
 * null by itself. The signal spies are attached before the event that should set the signal off.
 */
#include "surfaces/motion/refresh_measurement_wnd.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(RefreshResultLine, TabsAndFullStopsWhateverTheLocale)
{
    // Holds the default locale so that it can be put back at the end. The checks between are
    // EXPECT, not ASSERT, so a failure still reaches the restoring line.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    RefreshResult result{QStringLiteral("HEADLESS-1"), 59.996, 60, 181, 2, true};
    EXPECT_EQ(RefreshResultLine(result), QStringLiteral("HEADLESS-1\t60.00\t60.00\t181\t2\tsynchronised"));
    result.synchronised = false;
    // German formatting would give 1.234,50; the line must have a full stop and no thousands
    // separator.
    result.measuredRate = 1234.5;
    EXPECT_EQ(RefreshResultLine(result), QStringLiteral("HEADLESS-1\t1234.50\t60.00\t181\t2\tnot synchronised"));
    QLocale::setDefault(saved);
}

// Draws a marker at the frame number's column and says that only it changed.
QRegion DrawMarker(QImage& image, const MotionStatus& status, std::vector<std::int64_t>& frames)
{
    frames.push_back(status.frame);
    image.fill(Qt::black);
    // The remainder keeps the column inside the image: at a width of 800, frame 805 marks column
    // 5.
    const int x = static_cast<int>(status.frame % image.width());
    image.setPixel(x, 0, 0xFFFFFFFF);
    // The whole top row, since it holds the previous marker, now black again, as well as the new
    // one.
    return QRegion(0, 0, image.width(), 1);
}

TEST(RefreshMeasurementWnd, MeasuresForTheGivenTimeFromTheFirstFullSizeFrame)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    std::vector<std::int64_t> frames;
    QPointer<RefreshMeasurementWnd> window = new RefreshMeasurementWnd(
        screen, 1, [&](QImage& image, const MotionStatus& status) { return DrawMarker(image, status, frames); });
    QSignalSpy finished(window.data(), &RefreshMeasurementWnd::finished);
    window->show();
    // Has to be an ASSERT: the next line reads the first recorded signal, which would not be there
    // after a timeout.
    ASSERT_TRUE(finished.wait(5000));
    const auto result = finished.at(0).at(0).value<RefreshResult>();
    EXPECT_EQ(result.connector, screen->name());
    EXPECT_EQ(result.modeRate, screen->refreshRate());
    EXPECT_FALSE(result.synchronised); // the offscreen platform has only a timer
    // One second at the timer's 60 Hz, whatever the load did to single frames.
    EXPECT_GE(result.frames, 40);
    EXPECT_LE(result.frames, 62);
    EXPECT_GT(result.measuredRate, 0);
    ASSERT_FALSE(frames.empty());
    // Frames are numbered from 0, so a run of 60 frames ends with number 59.
    EXPECT_EQ(frames.back(), result.frames - 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 1000)); // closed and deleted
}

TEST(RefreshMeasurementWnd, AKeyOrAClickEndsItWithoutAResult)
{
    for (int how = 0; how < 2; ++how) {
        std::vector<std::int64_t> frames;
        QPointer<RefreshMeasurementWnd> window = new RefreshMeasurementWnd(
            QGuiApplication::primaryScreen(), 5,
            [&](QImage& image, const MotionStatus& status) { return DrawMarker(image, status, frames); });
        QSignalSpy finished(window.data(), &RefreshMeasurementWnd::finished);
        QSignalSpy cancelled(window.data(), &RefreshMeasurementWnd::cancelled);
        window->show();
        // Waits until the measurement is visibly running, but for less than its five seconds, so
        // that the input comes in the middle of it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return frames.size() > 3; }, 2000));
        if (how == 0)
            QTest::keyClick(window.data(), Qt::Key_Escape);
        else
            QTest::mouseClick(window.data(), Qt::LeftButton);
        EXPECT_EQ(cancelled.count(), 1) << how;
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 1000)) << how;
        // Read after the window is gone, when it can no longer send a late result.
        EXPECT_EQ(finished.count(), 0) << how;
    }
}

TEST(RefreshMeasurementWnd, GivesUpWhenNoFrameComesAtFullSize)
{
    std::vector<std::int64_t> frames;
    QPointer<RefreshMeasurementWnd> window = new RefreshMeasurementWnd(
        QGuiApplication::primaryScreen(), 5,
        [&](QImage& image, const MotionStatus& status) { return DrawMarker(image, status, frames); }, 1);
    QSignalSpy stalled(window.data(), &RefreshMeasurementWnd::stalled);
    QSignalSpy finished(window.data(), &RefreshMeasurementWnd::finished);
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frames.empty(); }, 2000));
    window->hide(); // a hidden window is shown no frames
    // Three seconds is less than the five the measurement would take, so the window has to give up
    // early.
    ASSERT_TRUE(stalled.wait(3000));
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 1000));
}

} // namespace
