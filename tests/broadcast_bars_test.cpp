/*
 * Checks the broadcast bar patterns against a second model of them that shares none of the
 * renderer's arithmetic. Code looks a level up in a table, Expected turns a pixel's position into
 * a colour through it, and the largest test compares rendered images with that model over sizes,
 * ranges and channel masks. The other tests pin the rounding of the level functions, probe points
 * worked out by hand, find the legend's box by comparing images, and call RenderPattern directly.
 * The range changes the codes but not where the bars lie.
 */
#include "render/broadcast/video_levels.h"
#include "render/panel/panel_tests.h"
#include "render/render_pattern.h"
#include "tests/support/panel_render.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Expected and BandOf branch on these numbers as well as the renderer, so a new pattern needs a
// branch in both.
constexpr std::int32_t kSmpte = 141, kEbu75 = 142, kEbu100 = 143;

// The levels as the definition lists them, full | limited: the model below is built from these
// codes, not from the renderer's arithmetic.
struct LevelRow {
    // percent is the key Code searches by; it may be negative, for a level below black.
    int percent, full, limited;
};
constexpr LevelRow kLevels[] = {{100, 255, 235}, {75, 191, 180}, {40, 102, 104}, {15, 38, 49},
                                {4, 10, 25},     {2, 5, 20},     {0, 0, 16},     {-2, 0, 12}};

int Code(VideoRange range, int percent)
{
    for (const LevelRow& row : kLevels)
        if (row.percent == percent)
            return range == VideoRange::Full ? row.full : row.limited;
    // ADD_FAILURE records the failure without ending the test, so a value must still be returned;
    // -1 is no valid code.
    ADD_FAILURE() << "no level " << percent;
    return -1;
}

TEST(VideoLevels, TheCodesOfEveryLevelInBothRanges)
{
    for (const LevelRow& row : kLevels) {
        EXPECT_EQ(PercentCode(VideoRange::Full, row.percent), row.full) << row.percent;
        EXPECT_EQ(PercentCode(VideoRange::Limited, row.percent), row.limited) << row.percent;
    }
    // Half up, also below zero, and clamped to a byte at both ends.
    EXPECT_EQ(LevelCode(VideoRange::Full, 1, 510), 1);      // 0.5
    // 255 / 511 is about 0.499, so this and the line before sit on either side of the rounding
    // point.
    EXPECT_EQ(LevelCode(VideoRange::Full, 1, 511), 0);      // just under 0.5
    // One part in 438 is half a code in limited range, since 219 / 438 = 0.5. That puts -1 and -3
    // exactly on halves, and -4 on the whole number 14.
    EXPECT_EQ(LevelCode(VideoRange::Limited, -1, 438), 16); // 15.5
    EXPECT_EQ(LevelCode(VideoRange::Limited, -3, 438), 15); // 14.5
    EXPECT_EQ(LevelCode(VideoRange::Limited, -4, 438), 14);
    EXPECT_EQ(LevelCode(VideoRange::Limited, -1, 1), 0);
    EXPECT_EQ(LevelCode(VideoRange::Limited, 2, 1), 255);
    EXPECT_EQ(LevelCode(VideoRange::Full, -1, 1), 0);
    // Integer division in C++ cuts towards zero, which would give -2 here as well but also -3 for
    // -7 / 2. Both cases hold the result to half up, where plain half away from zero would give -3
    // and -4.
    EXPECT_EQ(RoundedQuotient(-5, 2), -2); // -2.5 rounds up
    EXPECT_EQ(RoundedQuotient(-7, 2), -3);
}

// round(v), half up: every value here is a ratio of small integers, whose halves a double holds
// exactly and whose other values lie far from a half.
int Round(double v) { return static_cast<int>(std::floor(v + 0.5)); }

QRgb Percent(VideoRange range, int red, int green, int blue)
{
    return qRgb(Code(range, red), Code(range, green), Code(range, blue));
}

// The definitions, pixel by pixel and for clarity rather than speed.
QRgb Expected(std::int32_t pattern, VideoRange range, int x, int y, int w, int h)
{
    const auto grey = [&](int percent) { return Percent(range, percent, percent, percent); };
    if (pattern == kEbu75 || pattern == kEbu100) {
        // The first and last bars stay at 100 and 0 percent in both EBU patterns; p sets only the
        // six coloured ones.
        const int p = pattern == kEbu75 ? 75 : 100;
        const QRgb bars[] = {grey(100),
                             Percent(range, p, p, 0),
                             Percent(range, 0, p, p),
                             Percent(range, 0, p, 0),
                             Percent(range, p, 0, p),
                             Percent(range, p, 0, 0),
                             Percent(range, 0, 0, p),
                             grey(0)};
        // Neighbouring bars share one rounded edge, so they leave no gap and no overlap. A bar may
        // be empty in a tiny image: at width 7 the fifth runs from Round(3.5) = 4 to Round(4.375)
        // = 4.
        for (int k = 0; k < 8; ++k)
            if (x >= Round(k * w / 8.0) && x < Round((k + 1) * w / 8.0))
                return bars[k];
        // Reached only for an x outside 0 to w - 1, because the first edge is 0 and the last is w.
        return kUntouched;
    }
    // The SMPTE layout counts in 56ths of the width: 7 for each side panel and 6 for each of the
    // seven bars between, 7 + 42 + 7 = 56.
    const auto column = [&](int n) { return Round(w * n / 56.0); };
    int xk[8];
    for (int k = 0; k < 8; ++k)
        xk[k] = column(7 + 6 * k);
    // The bands end at 7, 8 and 9 twelfths of the height. In a low image some vanish: at height 3
    // all three edges round to 2, leaving only the top and bottom bands.
    const int y1 = Round(7 * h / 12.0), y2 = Round(8 * h / 12.0), y3 = Round(9 * h / 12.0);
    if (y < y1) {
        if (x < xk[0] || x >= xk[7])
            return grey(40);
        const QRgb bars[] = {grey(75),
                             Percent(range, 75, 75, 0),
                             Percent(range, 0, 75, 75),
                             Percent(range, 0, 75, 0),
                             Percent(range, 75, 0, 75),
                             Percent(range, 75, 0, 0),
                             Percent(range, 0, 0, 75)};
        // The side panels have returned already, so x lies below xk[7] and one of the seven bars
        // always matches.
        for (int k = 0; k < 7; ++k)
            if (x < xk[k + 1])
                return bars[k];
    }
    if (y < y2) {
        if (x < xk[0])
            return Percent(range, 0, 100, 100);
        if (x < xk[1])
            return grey(100);
        return x < xk[7] ? grey(75) : Percent(range, 0, 0, 100);
    }
    if (y < y3) {
        if (x < xk[0])
            return Percent(range, 100, 100, 0);
        if (x < xk[1])
            return grey(0);
        if (x < xk[6]) {
            // Dividing by the ramp's width less one makes its last column reach the full level
            // exactly. At 1920 wide that is 1474 - 446 - 1 = 1027. The test on last avoids a
            // division by zero when the ramp is a single column.
            const int last = xk[6] - xk[1] - 1;
            const double t = last > 0 ? static_cast<double>(x - xk[1]) / last : 0.0;
            // The ramp runs between black and white of the range, 0 to 255 or 16 to 235, and is
            // rounded once per pixel instead of going through the table.
            const int v = range == VideoRange::Full ? Round(255 * t) : Round(16 + 219 * t);
            return qRgb(v, v, v);
        }
        return x < xk[7] ? grey(100) : Percent(range, 100, 0, 0);
    }
    if (x < xk[0] || x >= xk[7])
        return grey(15);
    // Each entry is the right edge of a stripe in 56ths, with its level at the same place in
    // fills. The first stripe starts at xk[0], and the last edge, 49, is xk[7], so the loop always
    // finds one. The -2 stripe differs from its black neighbours only in limited range, 12 against
    // 16.
    const int edges[] = {16, 28, 33, 35, 37, 39, 41, 43, 49};
    const int fills[] = {0, 100, 0, -2, 0, 2, 0, 4, 0};
    for (int i = 0; i < 9; ++i)
        if (x < column(edges[i]))
            return grey(fills[i]);
    return kUntouched;
}

// Which of the rows that differ holds row y: every row of one band is the same.
int BandOf(std::int32_t pattern, int y, int h)
{
    // The EBU bars run the full height, so they are one band.
    if (pattern != kSmpte)
        return 0;
    // Counts the band edges at or above y, giving 0 to 3. The edges must stay those of Expected,
    // or the test would reuse a row of the model in the wrong band.
    int band = 0;
    for (const int twelfths : {7, 8, 9})
        band += y >= Round(twelfths * h / 12.0);
    return band;
}

std::string RangeName(VideoRange range) { return range == VideoRange::Full ? "full" : "limited"; }

TEST(BroadcastBars, EveryPixelFollowsTheDefinitionsAtEverySizeRangeAndMask)
{
    // red, green and blue are masks ANDed with each channel: 255 keeps it and 0 clears it.
    struct Case {
        int width, height;
        int red, green, blue;
    };
    // The sizes include widths that 8 and 56 do not divide, where the bars come out uneven, and
    // images so small that some bars or bands have no pixels.
    const Case cases[] = {
        {1920, 1080, 255, 255, 255}, {3840, 2160, 255, 255, 255}, {1366, 768, 255, 255, 255},
        {1280, 720, 255, 255, 255},  {37, 23, 255, 255, 255},     {1366, 768, 255, 0, 255},
        {37, 23, 0, 255, 0},         {1280, 720, 0, 0, 0},        {7, 3, 255, 255, 255},
        {1, 1, 255, 255, 255},
    };
    for (const Case& c : cases)
        for (const VideoRange range : {VideoRange::Full, VideoRange::Limited})
            for (const std::int32_t pattern : {kSmpte, kEbu75, kEbu100}) {
                const QImage image = Render({.pattern = pattern,
                                             .width = c.width,
                                             .height = c.height,
                                             .red = c.red,
                                             .green = c.green,
                                             .blue = c.blue,
                                             .range = range});
                // Stops after three wrong pixels per image, so that one misplaced edge does not
                // flood the log; the next combination starts afresh.
                int wrong = 0;
                // Holds the masked model of the current band and is kept from row to row until the
                // band changes.
                std::vector<QRgb> expectedRow(c.width);
                for (int y = 0; y < c.height && wrong < 3; ++y) {
                    // The model is asked once per band: the 4K cases are many pixels.
                    if (y == 0 || BandOf(pattern, y, c.height) != BandOf(pattern, y - 1, c.height))
                        for (int x = 0; x < c.width; ++x) {
                            const QRgb model = Expected(pattern, range, x, y, c.width, c.height);
                            expectedRow[x] = qRgb(qRed(model) & c.red, qGreen(model) & c.green, qBlue(model) & c.blue);
                        }
                    // The cast needs an image of 32 bits a pixel. The comparison below covers the
                    // whole word, so the top byte must be 0xff, as qRgb makes it.
                    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
                    for (int x = 0; x < c.width && wrong < 3; ++x) {
                        const QRgb expected = expectedRow[x];
                        if (row[x] != expected) {
                            ++wrong;
                            ADD_FAILURE() << pattern << " " << RangeName(range) << " at " << c.width << "x" << c.height
                                          << " masks " << c.red << "," << c.green << "," << c.blue << ": pixel (" << x
                                          << ", " << y << ") is " << std::hex << row[x] << ", not " << expected;
                        }
                    }
                }
            }
}

// The same worked out by hand at 1920 x 1080: bars 206, 205, 206, 206, 206, 205, 206 wide from
// column 240, rows changing at 630, 720 and 810, the stripes' edges at 960, 1131, 1200, 1269,
// 1337, 1406 and 1474.
TEST(BroadcastBars, SmpteBoundariesAtFullHdWorkedOutByHand)
{
    // One point with its colour in both ranges, since the edges are the same in both.
    struct Probe {
        int x, y;
        QRgb full, limited;
    };
    // Many probes sit in pairs on either side of an edge, such as x = 239 and 240 or 445 and 446,
    // so that a shift of one pixel shows.
    const Probe probes[] = {
        {239, 0, qRgb(102, 102, 102), qRgb(104, 104, 104)},
        {240, 0, qRgb(191, 191, 191), qRgb(180, 180, 180)},
        {445, 629, qRgb(191, 191, 191), qRgb(180, 180, 180)},
        {446, 0, qRgb(191, 191, 0), qRgb(180, 180, 16)},
        {650, 0, qRgb(191, 191, 0), qRgb(180, 180, 16)},
        {651, 0, qRgb(0, 191, 191), qRgb(16, 180, 180)},
        {1268, 0, qRgb(191, 0, 191), qRgb(180, 16, 180)},
        {1269, 0, qRgb(191, 0, 0), qRgb(180, 16, 16)},
        {1474, 0, qRgb(0, 0, 191), qRgb(16, 16, 180)},
        {1679, 629, qRgb(0, 0, 191), qRgb(16, 16, 180)},
        {1680, 0, qRgb(102, 102, 102), qRgb(104, 104, 104)},
        {0, 630, qRgb(0, 255, 255), qRgb(16, 235, 235)},
        {240, 719, qRgb(255, 255, 255), qRgb(235, 235, 235)},
        {446, 630, qRgb(191, 191, 191), qRgb(180, 180, 180)},
        {1919, 719, qRgb(0, 0, 255), qRgb(16, 16, 235)},
        {0, 720, qRgb(255, 255, 0), qRgb(235, 235, 16)},
        {445, 809, qRgb(0, 0, 0), qRgb(16, 16, 16)},
        {446, 720, qRgb(0, 0, 0), qRgb(16, 16, 16)},           // the ramp's first column
        {960, 720, qRgb(128, 128, 128), qRgb(126, 126, 126)},  // 514 / 1027 of the way
        {1473, 809, qRgb(255, 255, 255), qRgb(235, 235, 235)}, // its last
        {1680, 720, qRgb(255, 0, 0), qRgb(235, 16, 16)},
        {0, 810, qRgb(38, 38, 38), qRgb(49, 49, 49)},
        {548, 810, qRgb(0, 0, 0), qRgb(16, 16, 16)},
        {549, 810, qRgb(255, 255, 255), qRgb(235, 235, 235)},
        {960, 810, qRgb(0, 0, 0), qRgb(16, 16, 16)},
        {1131, 810, qRgb(0, 0, 0), qRgb(12, 12, 12)},
        {1199, 1079, qRgb(0, 0, 0), qRgb(12, 12, 12)},
        {1200, 810, qRgb(0, 0, 0), qRgb(16, 16, 16)},
        {1269, 810, qRgb(5, 5, 5), qRgb(20, 20, 20)},
        {1337, 810, qRgb(0, 0, 0), qRgb(16, 16, 16)},
        {1406, 810, qRgb(10, 10, 10), qRgb(25, 25, 25)},
        {1473, 1079, qRgb(10, 10, 10), qRgb(25, 25, 25)},
        {1474, 810, qRgb(0, 0, 0), qRgb(16, 16, 16)},
        {1680, 1079, qRgb(38, 38, 38), qRgb(49, 49, 49)},
    };
    const QImage full = Render({.pattern = kSmpte, .width = 1920, .height = 1080, .range = VideoRange::Full});
    const QImage limited = Render({.pattern = kSmpte, .width = 1920, .height = 1080, .range = VideoRange::Limited});
    for (const Probe& p : probes) {
        EXPECT_EQ(full.pixel(p.x, p.y), p.full) << "full at (" << p.x << ", " << p.y << ")";
        EXPECT_EQ(limited.pixel(p.x, p.y), p.limited) << "limited at (" << p.x << ", " << p.y << ")";
    }
}

// The legend names the range: the two ranges' boxes differ, and outside the box nothing but the
// bars is drawn. With the texts off no box at all.
TEST(BroadcastBars, TheLegendNamesTheRangeAndStaysInItsBox)
{
    const int w = 1920, h = 1080;
    for (const std::int32_t pattern : {kSmpte, kEbu75, kEbu100}) {
        // Drawn with all channels, it supplies the bars without a legend.
        const QImage bare = Render({.pattern = pattern, .width = w, .height = h, .range = VideoRange::Limited});
        // With red and blue masked off the bars keep only green, so white can come from nothing
        // but the legend's text.
        const QImage limited = Render({.pattern = pattern,
                                       .width = w,
                                       .height = h,
                                       .legend = true,
                                       .red = 0,
                                       .blue = 0,
                                       .range = VideoRange::Limited});
        const QImage full =
            Render({.pattern = pattern, .width = w, .height = h, .legend = true, .range = VideoRange::Full});
        // These start as an empty box. If no pixel differs, right stays 0 and the first check
        // below fails.
        int right = 0, top = h;
        bool rangesDiffer = false;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // What the masked image would show here without a legend; a pixel that differs
                // from it belongs to the box.
                const QRgb masked = qRgb(0, qGreen(bare.pixel(x, y)), 0);
                if (limited.pixel(x, y) != masked) {
                    right = std::max(right, x + 1);
                    top = std::min(top, y);
                    // Only pixels of the box count, because the bars differ between these two
                    // images anyway, in their codes and in the mask.
                    rangesDiffer = rangesDiffer || limited.pixel(x, y) != full.pixel(x, y);
                }
            }
        EXPECT_GT(right, 0) << pattern;
        // At this size the box must lie within the left 1152 columns and the bottom 64 rows.
        EXPECT_LE(right, w * 60 / 100) << pattern;
        EXPECT_GE(top, h - 64) << pattern;
        EXPECT_TRUE(rangesDiffer) << pattern << ": the box says which range";
        bool whiteText = false; // unmasked, though red and blue are off
        for (int y = top; y < h && !whiteText; ++y)
            for (int x = 0; x < right && !whiteText; ++x)
                whiteText = limited.pixel(x, y) == qRgb(255, 255, 255);
        EXPECT_TRUE(whiteText) << pattern;
    }
}

// The one entry every surface draws with sends the range along, and the classic options leave the
// bars alone.
TEST(BroadcastBars, RenderPatternTakesTheRangeAndIgnoresTheCanvasOptions)
{
    QImage image(640, 480, QImage::Format_RGB32);
    PatternRequest request;
    request.pattern = kEbu75;
    request.textOn = 0;
    request.thickLines = 1;
    request.range = VideoRange::Limited;
    // Starts from a known filler, so a pixel the renderer skipped does not pass for a bar.
    image.fill(kUntouched);
    RenderPattern(image, request, CanvasMapping{MapMode::Isotropic, 333});
    EXPECT_EQ(image.pixel(0, 0), qRgb(235, 235, 235));
    EXPECT_EQ(image.pixel(639, 479), qRgb(16, 16, 16));
    // At 640 wide each bar is 80 pixels, so x = 80 is the first column of the second bar, yellow
    // at 75 percent.
    EXPECT_EQ(image.pixel(80, 479), qRgb(180, 180, 16));
    request.range = VideoRange::Full;
    // Another mapping mode and extent, yet the bars must stay on the same pixels. The image is not
    // refilled, but the limited picture left in it would fail both checks: 180 is not 191, and 16
    // is not 0.
    RenderPattern(image, request, CanvasMapping{MapMode::Anisotropic, 640});
    EXPECT_EQ(image.pixel(80, 479), qRgb(191, 191, 0));
    EXPECT_EQ(image.pixel(639, 479), qRgb(0, 0, 0));
}

} // namespace
