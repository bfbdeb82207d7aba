/*
 * Checks the pixels of the two moving patterns, the rectangles said to change between frames, and
 * the timing legend drawn over them. A slow reference model computes the grey level of each pixel
 * from the pattern, size and frame number, and rendered images are compared with it at many sizes,
 * frames and colour masks. Further tests pin the geometry functions to values worked out by hand,
 * hold the changed rectangles to covering each difference while staying small, and find the legend
 * by comparing images with and without it.
 */
#include "render/panel/motion_geometry.h"
#include "render/panel/panel_tests.h"
#include "render/render_pattern.h"
#include "tests/support/panel_render.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr std::int32_t kBars = 131;
constexpr std::int32_t kCounter = 132;

// The definitions pixel by pixel, written for clarity rather than speed.
int PartOf(int position, int parts, int length)
{
    // Part k ends before floor((k + 1) * length / parts), so the parts meet without gaps but some
    // can be empty. With 15 columns in 16 parts, part 0 ends at 15 / 16 = 0 and column 0 belongs
    // to part 1.
    for (int k = 0; k < parts; ++k)
        if (position < static_cast<long long>(k + 1) * length / parts)
            return k;
    return parts - 1;
}

// Gives the grey level before the colour masks are applied; the caller ANDs it with each channel's
// mask.
int ExpectedLevel(std::int32_t pattern, int x, int y, int w, int h, std::int64_t n)
{
    if (pattern == kBars) {
        const int lane = PartOf(y, 3, h);
        const int top = static_cast<int>(static_cast<long long>(lane) * h / 3);
        const int laneHeight = static_cast<int>(static_cast<long long>(lane + 1) * h / 3) - top;
        // Half the lane's height, rounded down. A lane of one row gives 0, so it shows no square,
        // and the period w + s below is still at least 1.
        const int s = laneHeight / 2;
        const int squareTop = top + (laneHeight - s) / 2;
        // Pixels travelled per frame: each lane moves twice as fast as the one above it.
        const long long d = lane == 0 ? 4 : lane == 1 ? 8 : 16;
        // The period is w + s, so a square leaves wholly on the right before it comes in again on
        // the left. At 640 x 480, s is 80 and the period 720: in lane 2, frame 46 gives 736 mod
        // 720 - 80 = -64, which leaves columns 0 to 15 in view.
        const long long left = n * d % (w + s) - s;
        const bool inSquare = y >= squareTop && y < squareTop + s && x >= left && x < left + s;
        return inSquare ? 255 : 64;
    }
    // Both bounds round down, so at height 1 both are 0 and the band has no rows; at height 480 it
    // is rows 225 to 254.
    const bool inBand = y >= 15LL * h / 32 && y < 17LL * h / 32;
    if (!inBand)
        return 32;
    return PartOf(x, 16, w) == n % 16 ? 255 : 64;
}

TEST(MotionTests, EveryPixelFollowsTheDefinitionsAtAwkwardSizesFramesAndMasks)
{
    struct Size {
        int width, height;
    };
    // The smallest sizes make squares, band or single parts vanish, and 1366 columns do not divide
    // evenly by 16.
    const Size sizes[] = {{1, 1}, {7, 5}, {33, 20}, {3, 200}, {161, 97}, {1366, 768}};
    // 15, 16 and 17 straddle the counter's return to part 0; the large numbers take the squares
    // through many periods.
    const std::int64_t frames[] = {0, 1, 2, 15, 16, 17, 41, 1000, 123457};
    struct Masks {
        int red, green, blue;
    };
    const Masks masks[] = {{255, 255, 255}, {0, 255, 0}, {255, 0, 255}};
    for (const std::int32_t pattern : {kBars, kCounter})
        for (const Size& size : sizes)
            for (const std::int64_t frame : frames)
                for (const Masks& mask : masks) {
                    const QImage image = Render({.pattern = pattern,
                                                 .width = size.width,
                                                 .height = size.height,
                                                 .red = mask.red,
                                                 .green = mask.green,
                                                 .blue = mask.blue,
                                                 .frame = frame});
                    // Wrong pixels are counted and only the first is named, so a bad image gives
                    // one message instead of thousands.
                    int wrong = 0;
                    std::string first;
                    for (int y = 0; y < size.height; ++y)
                        for (int x = 0; x < size.width; ++x) {
                            const int v = ExpectedLevel(pattern, x, y, size.width, size.height, frame);
                            if (image.pixel(x, y) != qRgb(v & mask.red, v & mask.green, v & mask.blue) && wrong++ == 0)
                                first = std::to_string(x) + "," + std::to_string(y);
                        }
                    EXPECT_EQ(wrong, 0) << pattern << " at " << size.width << "x" << size.height << " frame " << frame
                                        << " masks " << mask.red << "/" << mask.green << "/" << mask.blue
                                        << ", first at " << first;
                }
}

TEST(MotionTests, SquaresWorkedOutByHand)
{
    // 100 x 60: lanes of 20 rows, squares of 10 at rows 5, 25 and 45; they travel 110 pixels.
    struct Case {
        int lane;
        std::int64_t frame;
        PixelRect square;
    };
    // Rectangles are left, top, right, bottom, with right and bottom exclusive. In the last case
    // 552 * 8 = 4416, 4416 mod 110 = 16, and 16 - 10 = 6.
    const Case cases[] = {
        {0, 0, {}},                 // frame 0 shows no square
        {0, 1, {0, 5, 4, 15}},      // 4 - 10: only its right 4 columns are in
        {0, 3, {2, 5, 12, 15}},     // wholly in
        {1, 13, {94, 25, 100, 35}}, // 104 - 10: cut at the right edge
        {2, 7, {0, 45, 2, 55}},     // 112 mod 110 - 10: back in at the left
        {2, 55, {}},                // 880 mod 110 = 0: just out again
        {1, 110 * 5 + 2, {6, 25, 16, 35}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MotionBarSquare(100, 60, c.lane, c.frame), c.square) << c.lane << " at frame " << c.frame;
    // A target too low for a square in a lane has none.
    EXPECT_TRUE(MotionBarSquare(100, 3, 0, 5).IsEmpty());

    // 160 x 64: the band is rows 30 to 33, parts of 10 columns.
    EXPECT_EQ(FrameCounterPart(160, 64, 17), (PixelRect{10, 30, 20, 34}));
    EXPECT_EQ(FrameCounterPart(160, 64, 15), (PixelRect{150, 30, 160, 34}));
    EXPECT_TRUE(FrameCounterBand(160, 1).IsEmpty());
    EXPECT_TRUE(FrameCounterPart(15, 64, 16).IsEmpty()) << "15 columns leave part 0 none";
    // Frame 17 is part 1, which runs from 15 / 16 = 0 to 30 / 16 = 1, a single column.
    EXPECT_EQ(FrameCounterPart(15, 64, 17), (PixelRect{0, 30, 1, 34}));
}

// The windows repaint only what MotionChange names, so it must cover every pixel that differs
// between one frame and the next.
TEST(MotionTests, TheChangeBetweenFramesCoversEveryPixelThatDiffers)
{
    // Frames go up in steps of 7, which shares no factor with 16, so the 29 frames tried reach
    // each of the counter's 16 parts, including the wrap from 15 to 0 at frame 64.
    const std::pair<int, int> sizes[] = {{7, 5}, {161, 97}, {640, 480}};
    for (const std::int32_t pattern : {kBars, kCounter})
        for (const auto& [w, h] : sizes)
            for (std::int64_t frame = 1; frame < 200; frame += 7) {
                const QImage before = Render({.pattern = pattern, .width = w, .height = h, .frame = frame - 1});
                const QImage after = Render({.pattern = pattern, .width = w, .height = h, .frame = frame});
                // Takes the later frame's number and stands for the step from the frame before it.
                // Rectangles that are too large still pass here; the next test limits their area.
                const auto change = MotionChange(pattern, w, h, frame);
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        if (before.pixel(x, y) == after.pixel(x, y))
                            continue;
                        bool covered = false;
                        for (const PixelRect& rect : change)
                            covered = covered || (x >= rect.x0 && x < rect.x1 && y >= rect.y0 && y < rect.y1);
                        ASSERT_TRUE(covered)
                            << pattern << " at " << w << "x" << h << " frame " << frame << ": " << x << "," << y;
                    }
            }
    // A pattern that stands still has nothing to repaint.
    EXPECT_TRUE(MotionChange(101, 640, 480, 5).empty());
}

// Nothing that moves may flash a large area between light and dark from one frame to the next.
TEST(MotionTests, NoFrameChangesMoreThanASmallPartOfTheScreen)
{
    for (const std::int32_t pattern : {kBars, kCounter})
        for (std::int64_t frame = 1; frame < 40; ++frame) {
            long long changed = 0;
            for (const PixelRect& rect : MotionChange(pattern, 1920, 1080, frame))
                changed += static_cast<long long>(rect.x1 - rect.x0) * (rect.y1 - rect.y0);
            // The limit is 207,360 pixels. At this size a lane is 360 rows and a square 180 x 180,
            // so even six whole squares, three old and three new, come to 194,400.
            EXPECT_LT(changed, 1920LL * 1080 / 10) << pattern << " frame " << frame;
        }
}

bool HasColour(const QImage& image, QRect area, QRgb colour)
{
    // QRect's right and bottom are the last column and row inside it, hence the <=. An empty area
    // runs no loop and gives false.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == colour)
                return true;
    return false;
}

TEST(MotionTests, TheLegendKeepsToItsBoxAndMarksLateFramesInItsGraph)
{
    MotionStatus timing;
    timing.measured = true;
    timing.measuredRate = 59.5;
    timing.dropped = 1;
    // One interval, number 100, lasts 50 ms, the length of three frames at 60 Hz, and so carries
    // two drops.
    for (int i = 0; i < 120; ++i)
        timing.intervals.push_back({i == 100 ? 50'000'000 : 16'666'667, i == 100 ? 2 : 0});
    // Differs from timing in that one interval only, so red that disappears with it must come from
    // the graph and not from the text.
    MotionStatus onTime = timing;
    onTime.intervals[100] = {16'666'667, 0};
    const QRgb late = qRgb(255, 60, 60);

    struct Case {
        int width, height;
        bool drawn;
    };
    const Case cases[] = {{1366, 768, true}, {320, 200, true}, {319, 200, false}, {7, 5, false}};
    for (const Case& c : cases)
        for (const std::int32_t pattern : {kBars, kCounter}) {
            // Green off: the pattern has no red anywhere, and the legend ignores the masks.
            const QImage with = Render({.pattern = pattern,
                                        .width = c.width,
                                        .height = c.height,
                                        .legend = true,
                                        .green = 0,
                                        .frame = 3,
                                        .timing = timing});
            const QImage without = Render(
                {.pattern = pattern, .width = c.width, .height = c.height, .green = 0, .frame = 3, .timing = timing});
            // Collects the extent of the legend: right is one past the last differing column and
            // top the first differing row. If nothing differs, right stays 0.
            int right = 0, top = c.height;
            // The bars' sync tracks come and go with the texts too, in rows of their own.
            auto inTrack = [&](int y) {
                // The pattern test sits in the loop condition, so for the counter the loop never
                // runs and no row is left out.
                for (int lane = 0; lane < kMotionBarLanes && pattern == kBars; ++lane) {
                    const PixelRect track = MotionBarTrack(c.width, c.height, lane);
                    if (y >= track.y0 && y < track.y1)
                        return true;
                }
                return false;
            };
            for (int y = 0; y < c.height; ++y)
                for (int x = 0; x < c.width; ++x)
                    if (with.pixel(x, y) != without.pixel(x, y) && !inTrack(y)) {
                        right = std::max(right, x + 1);
                        top = std::min(top, y);
                    }
            const std::string name =
                std::to_string(pattern) + " at " + std::to_string(c.width) + "x" + std::to_string(c.height);
            if (!c.drawn) {
                EXPECT_EQ(right, 0) << name;
                continue;
            }
            // At 1366 columns the legend may reach 819, at 320 only 192.
            EXPECT_LE(right, c.width * 60 / 100) << name;
            EXPECT_GE(top, c.height - 64) << name;
            // With green off the pattern's own green channel is 0, so white can only be the
            // legend's.
            EXPECT_TRUE(HasColour(with, QRect(0, top, right, c.height - top), qRgb(255, 255, 255))) << name;
            // The graph needs room beside the text; where it has it, the late frame is red.
            if (c.width >= 1000) {
                EXPECT_TRUE(HasColour(with, QRect(0, top, right, c.height - top), late)) << name;
                const QImage calm = Render({.pattern = pattern,
                                            .width = c.width,
                                            .height = c.height,
                                            .legend = true,
                                            .green = 0,
                                            .frame = 3,
                                            .timing = onTime});
                EXPECT_FALSE(HasColour(calm, QRect(0, top, right, c.height - top), late)) << name;
            }
        }
}

TEST(RenderPattern, GivesTheMotionTestsTheirFrame)
{
    QImage image(64, 64, QImage::Format_RGB32);
    PatternRequest request;
    request.pattern = kCounter;
    request.textOn = 0;
    MotionStatus motion;
    motion.frame = 21;
    RenderPattern(image, request, CanvasMapping{}, motion);
    // Parts are 64 / 16 = 4 columns wide, so part 5 is columns 20 to 23, and the band is rows 30
    // to 33. Column 1 below lies in the same band but in part 0, hence 64 and not the 32 found
    // outside the band.
    EXPECT_EQ(image.pixel(5 * 4 + 1, 31), qRgb(255, 255, 255)); // part 21 mod 16 = 5
    EXPECT_EQ(image.pixel(1, 31), qRgb(64, 64, 64));
}

} // namespace
