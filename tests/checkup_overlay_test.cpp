/*
 * Checks where the checkup's crosshair goes and what its drawing does to an image. The crosshair
 * cases step, point and resize a position and compare it with the device pixel expected. The
 * drawing cases paint over a field of stripes or a plain fill, then compare pixels with an
 * untouched copy or a known colour, so they show both what was drawn and what was left alone.
 * Positions are in device pixels throughout, whatever pixel ratio the image carries.
 */
#include "surfaces/checkup/checkup_crosshair.h"
#include "surfaces/checkup/checkup_overlay.h"
#include "surfaces/checkup/checkup_panels.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

TEST(CrosshairTest, StartsInTheMiddleAndStaysOnTheScreen)
{
    // The middle is half the size rounded down: 1367 / 2 gives 683 and 769 / 2 gives 384. A screen
    // of one pixel has its middle at 0.
    EXPECT_EQ(Crosshair(QSize(1920, 1080)).Position(), (DevicePoint{960, 540}));
    EXPECT_EQ(Crosshair(QSize(1367, 769)).Position(), (DevicePoint{683, 384}));
    EXPECT_EQ(Crosshair(QSize(1, 1)).Position(), (DevicePoint{0, 0}));

    // A plain step moves one pixel, Shift makes it ten, and Ctrl goes to the edge, which is 199
    // across and 150 down on a 200 x 151 screen. With both held Ctrl wins: the fourth case ends at
    // 150, not at 60.
    const struct {
        int dx, dy;
        bool shift, ctrl;
        DevicePoint expected;
    } moves[] = {
        {1, 0, false, false, {101, 50}}, {0, -1, true, false, {100, 40}}, {-1, 0, false, true, {0, 50}},
        {0, 1, true, true, {100, 150}},  {1, 0, false, true, {199, 50}},  {0, 1, false, true, {100, 150}},
    };
    for (const auto& move : moves) {
        // Each case gets its own crosshair, so that no move starts from where the previous one
        // ended.
        Crosshair crosshair(QSize(200, 151)); // from (100, 75)
        crosshair.Step(0, -25, false, false); // to (100, 50)
        crosshair.Step(move.dx, move.dy, move.shift, move.ctrl);
        EXPECT_EQ(crosshair.Position(), move.expected)
            << move.dx << "," << move.dy << " shift " << move.shift << " ctrl " << move.ctrl;
    }
}

TEST(CrosshairTest, PointerGivesTheDevicePixelUnderIt)
{
    // The logical position is multiplied by the ratio, rounded down and kept on the screen: 7.9 *
    // 1.5 = 11.85 gives row 11, and 426.6 * 1.5 = 639.9 still gives column 639. The 1e300 case
    // needs the limit applied before the conversion to int, since such a value does not fit one.
    const struct {
        QPointF logical;
        qreal ratio;
        DevicePoint expected;
    } cases[] = {
        {{10.4, 7.9}, 1.0, {10, 7}},       {{10.4, 7.9}, 1.5, {15, 11}},    {{10.0, 20.0}, 2.0, {20, 40}},
        {{-0.2, -5}, 1.5, {0, 0}},         {{5000, 5000}, 1.0, {639, 479}}, {{1e300, -1e300}, 2.0, {639, 0}},
        {{426.6, 319.9}, 1.5, {639, 479}},
    };
    for (const auto& c : cases) {
        Crosshair crosshair(QSize(640, 480));
        crosshair.PointAt(c.logical, c.ratio);
        EXPECT_EQ(crosshair.Position(), c.expected) << c.logical.x() << "," << c.logical.y() << " x" << c.ratio;
    }

    Crosshair crosshair(QSize(640, 480));
    crosshair.PointAt({600, 400}, 1.0);
    // A smaller screen pulls the position in to its last column and row, so (600, 400) becomes
    // (319, 239).
    crosshair.Resize(QSize(320, 240));
    EXPECT_EQ(crosshair.Position(), (DevicePoint{319, 239}));
}

// A field of single-pixel stripes, the pattern on which a careless overlay hides a defect best.
QImage Stripes(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // Even columns are dark red and odd ones white, so a drawing that strays one column sideways
    // meets a different colour.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(90, 0, 0));
    return image;
}

// The pixels that differ between two images of one size.
std::vector<QPoint> Changed(const QImage& before, const QImage& after)
{
    std::vector<QPoint> changed;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                changed.emplace_back(x, y);
    return changed;
}

TEST(CheckupOverlayTest, CrosshairLeavesItsPixelAndNeighboursAndContrasts)
{
    const QImage before = Stripes(QSize(400, 300));
    // The copy shares its pixels with the original until the first write, which detaches it; the
    // original stays as the reference.
    QImage image = before;
    const DevicePoint at{101, 150};
    DrawCheckupOverlay(image, at, {}, 1.0);

    for (const QPoint p : {QPoint(101, 150), QPoint(100, 150), QPoint(102, 150), QPoint(101, 149), QPoint(101, 151)})
        EXPECT_EQ(image.pixel(p), before.pixel(p)) << p.x() << "," << p.y();
    // Distances 1 and 2 are the gap around the marked pixel, 3 to 20 the arm, and 21 to 25 prove
    // that the arm ends there.
    for (int d = 1; d <= 25; ++d) {
        const bool onArm = d >= 3 && d <= 20;
        for (const QPoint p : {QPoint(101 - d, 150), QPoint(101 + d, 150), QPoint(101, 150 - d), QPoint(101, 150 + d)})
            EXPECT_EQ(image.pixel(p), onArm ? ContrastTo(before.pixel(p)) : before.pixel(p)) << p.x() << "," << p.y();
    }
    EXPECT_NE(ContrastTo(qRgb(255, 255, 255)), qRgb(255, 255, 255));
    EXPECT_NE(ContrastTo(qRgb(90, 0, 0)), qRgb(90, 0, 0));
    EXPECT_NE(ContrastTo(qRgb(0, 0, 255)), qRgb(0, 0, 0)) << "black does not show on blue";
    EXPECT_NE(ContrastTo(qRgb(128, 128, 128)), qRgb(255, 255, 255)) << "white hardly shows on mid grey";

    // Nothing else changed near the crosshair: no diagonal, no thicker line.
    for (const QPoint p : Changed(before, image)) {
        // Only the surroundings of the crosshair are examined, because the readout changes pixels
        // elsewhere in the image.
        if (QRect(60, 110, 80, 80).contains(p)) {
            EXPECT_TRUE(p.x() == 101 || p.y() == 150) << p.x() << "," << p.y();
        }
    }
}

TEST(CheckupOverlayTest, RingsLeaveTheMarkedPixelVisibleAndCornersAreSafe)
{
    const QImage before = Stripes(QSize(400, 300));
    QImage image = before;
    // Two rings a pixel apart overlap; where they do, the overlap still shows.
    const std::vector<DevicePoint> marks = {{300, 60}, {0, 0}, {399, 299}, {300, 61}};
    DrawCheckupOverlay(image, {0, 299}, marks, 1.0); // the crosshair in a corner too

    // Around (300, 60) and (300, 61) exactly the pixels on either ring changed, which leaves both
    // marked pixels and their neighbours as they were.
    int ringPixels = 0;
    for (int y = 45; y < 75; ++y)
        for (int x = 285; x < 315; ++x) {
            // A ring is the pixels whose distance from its centre is within half a pixel of 6.
            // (306, 60) lies on both rings, at distances 6 and about 6.08, so contrasting it a
            // second time must not bring its old colour back.
            const auto onRing = [x, y](int cy) { return std::abs(std::hypot(x - 300, y - cy) - 6) < 0.5; };
            const bool changed = image.pixel(x, y) != before.pixel(x, y);
            EXPECT_EQ(changed, onRing(60) || onRing(61)) << x << "," << y;
            ringPixels += changed;
        }
    EXPECT_GE(ringPixels, 24) << "closed rings";
    for (const QPoint p :
         {QPoint(300, 60), QPoint(300, 61), QPoint(300, 59), QPoint(300, 62), QPoint(299, 60), QPoint(301, 61),
          QPoint(0, 0), QPoint(399, 299), QPoint(0, 299), QPoint(1, 299), QPoint(0, 298)})
        EXPECT_EQ(image.pixel(p), before.pixel(p)) << p.x() << "," << p.y();
}

TEST(CheckupOverlayTest, ReadoutSitsInTheCornerFarthestFromTheCrosshair)
{
    const QSize size(800, 600);
    // The last two cases fix the tie: from 400 across and 300 down the crosshair counts as right
    // and lower, so the readout goes left and up, while one pixel less on both axes sends it to
    // the opposite corner.
    const struct {
        DevicePoint at;
        bool right, below;
    } cases[] = {
        {{10, 10}, true, true},     {{790, 10}, false, true},   {{10, 590}, true, false},
        {{790, 590}, false, false}, {{400, 300}, false, false}, {{399, 299}, true, true},
    };
    for (const auto& c : cases) {
        const QRect rect = ReadoutRect(size, c.at, 1.0);
        ASSERT_FALSE(rect.isEmpty());
        EXPECT_EQ(rect.center().x() > 400, c.right) << c.at.x << "," << c.at.y;
        EXPECT_EQ(rect.center().y() > 300, c.below) << c.at.x << "," << c.at.y;
    }

    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(255, 255, 255));
    DrawCheckupOverlay(image, {700, 500}, {}, 1.0);
    const QRect rect = ReadoutRect(size, {700, 500}, 1.0);
    EXPECT_EQ(image.pixel(rect.topLeft()), qRgb(0, 0, 0));
    int white = 0; // the text inside the box
    // The image was filled with white, but the box covers that, so bright pixels inside it can
    // only be text.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            white += qRed(image.pixel(x, y)) > 200;
    EXPECT_GT(white, 20);
    EXPECT_EQ(ReadoutText({1234, 567}), QStringLiteral("x 1234  y 567"));

    // A scaled screen gets a larger readout; a screen too small to keep it off the crosshair, none.
    EXPECT_GT(ReadoutRect(size, {10, 10}, 2.0).height(), ReadoutRect(size, {10, 10}, 1.0).height());
    EXPECT_TRUE(ReadoutRect(QSize(40, 20), {20, 10}, 1.0).isEmpty());
    QImage tiny(QSize(40, 20), QImage::Format_RGB32);
    tiny.fill(qRgb(255, 255, 255));
    // The ratio set here must neither move the drawing nor be lost by it.
    tiny.setDevicePixelRatio(2.0);
    DrawCheckupOverlay(tiny, {20, 10}, {}, 1.0);
    EXPECT_EQ(tiny.pixel(20, 10), qRgb(255, 255, 255));
    EXPECT_EQ(tiny.devicePixelRatio(), 2.0);
}

// Rows of the image that hold any pixel other than the colour.
std::vector<int> RowsWithOther(const QImage& image, QRgb colour)
{
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != colour) {
                // One hit is enough: each row is listed once and in rising order, so the first and
                // last entries bound whatever was drawn.
                rows.push_back(y);
                break;
            }
    return rows;
}

TEST(CheckupPanelsTest, PanelsSitInTheMiddleAndPauseIsBlackButOneLine)
{
    QImage image = Stripes(QSize(1280, 1024));
    // With a ratio of 1.5 a panel placed in logical coordinates would miss the middle, which is
    // checked at device pixel (640, 512).
    image.setDevicePixelRatio(1.5);
    DrawInstructionPanel(image, 2, 16, CheckupStepTable()[2], QStringLiteral("This monitor is scaled."), 1.0);
    EXPECT_EQ(image.devicePixelRatio(), 1.5);
    const QImage stripes = Stripes(QSize(1280, 1024));
    for (const QPoint corner : {QPoint(0, 0), QPoint(1279, 0), QPoint(0, 1023), QPoint(1279, 1023)})
        EXPECT_EQ(image.pixel(corner), stripes.pixel(corner));
    // The mask drops the alpha byte, which pixel() returns as 0xff for this format.
    EXPECT_EQ(image.pixel(640, 512) & 0xffffff, 0x181818u) << "the box covers the middle";
    if (qEnvironmentVariableIsSet("CALVORIN_DUMP_DIR"))
        image.save(qEnvironmentVariable("CALVORIN_DUMP_DIR") + QStringLiteral("/checkup_panel.png"));

    QImage paused = Stripes(QSize(1280, 1024));
    DrawPausedScreen(paused, 1.0);
    const std::vector<int> rows = RowsWithOther(paused, qRgb(0, 0, 0));
    // Stops here when nothing was drawn, since front() and back() need a row to return.
    ASSERT_FALSE(rows.empty());
    EXPECT_LT(rows.back() - rows.front(), 30) << "one line";
    EXPECT_NEAR((rows.front() + rows.back()) / 2, 512, 4);

    QImage summary = Stripes(QSize(640, 480));
    DrawSummaryPanel(summary, {1, 2, 13, 4}, QStringLiteral("Saved to /home/x/r.html"), 1.0);
    // Unlike the instruction panel, the summary covers the corners too: this pixel was dark red
    // before.
    EXPECT_EQ(summary.pixel(0, 0), qRgb(0, 0, 0));
    if (qEnvironmentVariableIsSet("CALVORIN_DUMP_DIR"))
        summary.save(qEnvironmentVariable("CALVORIN_DUMP_DIR") + QStringLiteral("/checkup_summary.png"));

    QImage tiny(QSize(1, 1), QImage::Format_RGB32); // nothing to fit in, nothing to break
    DrawInstructionPanel(tiny, 0, 16, CheckupStepTable()[0], {}, 2.0);
    DrawSummaryPanel(tiny, {}, {}, 2.0);
}

} // namespace
