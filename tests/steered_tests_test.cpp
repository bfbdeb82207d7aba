/*
 * Compares rendered test patterns and their geometry with separate models, pixel by pixel. A test
 * sets TestChoices, calls Render and passes the image with a lambda for the expected colour to
 * Differences, which returns an empty string when they agree. Fixed rectangles worked out by hand
 * back up the models, so an error shared by model and renderer can still be found. The white
 * window, the custom colour and the motion bars are covered this way, along with the parsing of
 * colour codes and the areas to repaint between motion frames.
 */
#include "render/panel/motion_geometry.h"
#include "render/panel/panel_tests.h"
#include "render/panel/window_share.h"
#include "render/pattern_catalogue.h"
#include "render/test_choices.h"
#include "tests/support/panel_render.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Each mask is combined with its channel by a bitwise and: 255 lets the channel through, 0 turns
// it off.
struct Masks {
    int red = 255, green = 255, blue = 255;
};

// round(side * sqrt(p / 100)) with halves up, in long double: at these sizes no tie is near
// enough to a representable boundary to be misjudged, and none of the cases is an exact tie.
int ModelSide(int side, int percent)
{
    // The percentage is a share of the area, so each side shrinks by its square root: at 25 % a
    // side of 1920 becomes 960.
    return static_cast<int>(std::floor(side * std::sqrt(static_cast<long double>(percent) / 100.0L) + 0.5L));
}

// Counts the pixels that differ from the model and names the first.
template <typename Model> std::string Differences(const QImage& image, Model expected)
{
    // The counter goes up inside the condition, after the comparison has found a difference, so
    // the position is stored for the first wrong pixel alone while the count goes on. Rows are
    // scanned from the top, each from the left.
    int wrong = 0;
    std::string first;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != expected(x, y) && wrong++ == 0)
                first = std::to_string(x) + "," + std::to_string(y);
    return wrong == 0 ? std::string() : std::to_string(wrong) + " wrong, first at " + first;
}

QRgb MaskedRgb(Colour colour, Masks masks)
{
    // qRgb sets alpha to 255, so the result can be compared directly with what QImage::pixel gives
    // for an opaque image.
    return qRgb(colour.red & masks.red, colour.green & masks.green, colour.blue & masks.blue);
}

TEST(WhiteWindow, EveryShareHasItsExactSizeAndPlace)
{
    const std::pair<int, int> sizes[] = {{1920, 1080}, {1366, 768}, {37, 23}};
    for (const auto& [w, h] : sizes)
        for (int percent : kWindowPercents) {
            const int ww = ModelSide(w, percent), wh = ModelSide(h, percent);
            // The space left over is halved by integer division, so an odd pixel goes to the right
            // or the bottom. For 1920 x 1080 at 10 % the window is 607 x 342: 1313 / 2 gives 656
            // on the left and 657 remain on the right. x1 and y1 lie just outside the window.
            const PixelRect expected{(w - ww) / 2, (h - wh) / 2, (w - ww) / 2 + ww, (h - wh) / 2 + wh};
            EXPECT_EQ(WindowShareRect(w, h, percent), expected) << w << "x" << h << " at " << percent << " %";
            TestChoices choices;
            choices.windowPercent = percent;
            const QImage image = Render({.pattern = Pattern::WhiteWindow, .width = w, .height = h, .choices = choices});
            EXPECT_EQ(Differences(image,
                                  [&](int x, int y) {
                                      const bool in =
                                          x >= expected.x0 && x < expected.x1 && y >= expected.y0 && y < expected.y1;
                                      return in ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
                                  }),
                      "")
                << w << "x" << h << " at " << percent << " %";
        }
}

TEST(WhiteWindow, SizesWorkedOutByHandIncludingExactTies)
{
    // 1920 x 1080 at 10 %: 607.16... and 341.52... ; at 25 % exactly half; at 1 % a tenth.
    EXPECT_EQ(WindowShareRect(1920, 1080, 10), (PixelRect{656, 369, 1263, 711}));
    // The square root of 0.25 is 0.5, so the window is 960 x 540 with 480 columns and 270 rows on
    // either side.
    EXPECT_EQ(WindowShareRect(1920, 1080, 25), (PixelRect{480, 270, 1440, 810}));
    // A tenth of each side is 192 x 108, which leaves 1728 / 2 = 864 columns and 972 / 2 = 486
    // rows before it.
    EXPECT_EQ(WindowShareRect(1920, 1080, 1), (PixelRect{864, 486, 1056, 594}));
    EXPECT_EQ(WindowShareRect(37, 23, 100), (PixelRect{0, 0, 37, 23}));
    // 37 x 23 at 25 %: 18.5 and 11.5 are ties, rounded up; the odd pixel goes right and down.
    EXPECT_EQ(WindowShareRect(37, 23, 25), (PixelRect{9, 5, 28, 17}));
    // 5 at 1 % is 0.5: rounded up to one pixel; 4 at 1 % is 0.4: nothing.
    EXPECT_EQ(WindowShareRect(5, 5, 1), (PixelRect{2, 2, 3, 3}));
    EXPECT_TRUE(WindowShareRect(4, 4, 1).IsEmpty());
}

TEST(CustomColour, FieldAndWindowFollowTheColourAndTheMasks)
{
    // For the colour 12, 200, 7 the second mask leaves 0, 200, 7 and the third leaves 12, 0, 0.
    const Masks masks[] = {{}, {0, 255, 255}, {255, 0, 0}};
    const std::pair<int, int> sizes[] = {{1, 1}, {37, 23}, {640, 360}};
    for (const auto& [w, h] : sizes)
        for (const Masks& mask : masks)
            for (bool inWindow : {false, true}) {
                TestChoices choices;
                choices.customColour = RGB(12, 200, 7);
                choices.colourInWindow = inWindow;
                choices.windowPercent = 18;
                // The white window tests check this function against their own model, so it can
                // serve as the reference here. At 1 x 1 a share of 18 % gives a side of 0.42,
                // rounded to nothing, and the expected image is wholly black.
                const PixelRect window = WindowShareRect(w, h, 18);
                const QImage image = Render({.pattern = Pattern::CustomColour,
                                             .width = w,
                                             .height = h,
                                             .red = mask.red,
                                             .green = mask.green,
                                             .blue = mask.blue,
                                             .choices = choices});
                EXPECT_EQ(Differences(image,
                                      [&](int x, int y) {
                                          // With the window choice off, the colour fills the whole
                                          // picture and the rectangle plays no part.
                                          const bool in = !inWindow || (x >= window.x0 && x < window.x1 &&
                                                                        y >= window.y0 && y < window.y1);
                                          return in ? MaskedRgb(choices.customColour, mask) : qRgb(0, 0, 0);
                                      }),
                          "")
                    << w << "x" << h << (inWindow ? " window" : " field") << " masks " << mask.red << mask.green
                    << mask.blue;
            }
}

TEST(CustomColour, TheLegendKeepsToItsBoxAndTextsOffLeaveOnlyTheColour)
{
    TestChoices choices;
    choices.customColour = RGB(200, 30, 90);
    const QImage plain = Render({.pattern = Pattern::CustomColour, .width = 800, .height = 600, .choices = choices});
    const QImage legend =
        Render({.pattern = Pattern::CustomColour, .width = 800, .height = 600, .legend = true, .choices = choices});
    bool legendDrawn = false;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            // The legend may use the lowest 64 rows and the left 60 % of the width: here rows from
            // 536 on and columns 0 to 479.
            const bool inBox = y >= 600 - 64 && x < 800 * 60 / 100;
            if (!inBox) {
                ASSERT_EQ(legend.pixel(x, y), plain.pixel(x, y)) << x << "," << y;
            }
            legendDrawn = legendDrawn || legend.pixel(x, y) != plain.pixel(x, y);
        }
    // Without this check a legend that was not drawn at all would pass, since the loop above looks
    // for stray pixels outside the box.
    EXPECT_TRUE(legendDrawn);
}

TEST(ColourCode, ParsesDecimalAndHexAndRefusesTheRest)
{
    struct Case {
        const char* text;
        std::optional<Colour> colour;
    };
    // Spaces around a decimal number are accepted, and hex digits in either case. Refused are
    // values outside 0 to 255, a wrong number of parts, an empty part, and hex codes without
    // exactly six valid digits.
    const Case cases[] = {
        {"12,200,7", RGB(12, 200, 7)}, {"0,0,0", RGB(0, 0, 0)},      {"255, 255 ,255", RGB(255, 255, 255)},
        {"#0cc807", RGB(12, 200, 7)},  {"#0CC807", RGB(12, 200, 7)}, {"256,0,0", std::nullopt},
        {"-1,0,0", std::nullopt},      {"1,2", std::nullopt},        {"1,2,3,4", std::nullopt},
        {"1,,3", std::nullopt},        {"a,b,c", std::nullopt},      {"#0cc80", std::nullopt},
        {"#0cc8077", std::nullopt},    {"#0cg807", std::nullopt},    {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseColourCode(c.text), c.colour) << c.text;
    // The output is in capitals, with a leading zero for small values: 12, 200, 7 are 0C, C8, 07.
    EXPECT_EQ(HexColourCode(RGB(12, 200, 7)), "#0CC807");
}

// The motion bars at any speed and background, with the sync tracks when the texts are on: the
// definitions pixel by pixel.
QRgb ExpectedBarPixel(int x, int y, int w, int h, std::int64_t n, int speed, int background, bool track)
{
    // Black squares are used on the background of 192, white ones on any other.
    const int square = background == 192 ? 0 : 255;
    for (int lane = 0; lane < 3; ++lane) {
        // Each lane's end is computed like the next one's top, so the lanes meet without gaps or
        // overlap even when h is not a multiple of 3: 40 rows split into 0-12, 13-25 and 26-39.
        const int top = static_cast<int>(static_cast<long long>(lane) * h / 3);
        const int end = static_cast<int>(static_cast<long long>(lane + 1) * h / 3);
        if (y < top || y >= end)
            continue;
        // The square is half as high as its lane. In a lane of a single row that gives 0, and the
        // pixel falls through to the background.
        const int a = (end - top) / 2;
        if (a == 0)
            break;
        const int t = top + (end - top - a) / 2;
        // The speed doubles from lane to lane. The path is w + a long, so the square starts just
        // outside the left edge and leaves fully on the right before it returns. At 161 x 97, lane
        // 0 has a = 16; at speed 8, frame 3 gives 24 % 177 - 16 = 8.
        const long long left = n * (static_cast<long long>(speed) << lane) % (w + a) - a;
        if (y >= t && y < t + a && x >= left && x < left + a)
            return qRgb(square, square, square);
        // The track begins four rows below the square and is 8 rows high. Rows beyond the lane
        // were already passed over, which cuts it: at 161 x 97, lane 0 has the track start at row
        // 28 and end with the lane at row 31.
        const int row = y - (t + a + 4);
        // The marks are two rows high and move down two rows a frame, starting over every four
        // frames: frame 7 uses rows 6 and 7 of the track.
        const bool markRow = row >= 0 && row < 8 && (row == 2 * (n % 4) || row == 2 * (n % 4) + 1);
        // Marks sit every 16 pixels, counted from the square's left edge, so they move along with
        // it. The double remainder gives 0 to 15 to the left of the square as well: x = 0 with
        // left = 8 gives 8.
        if (track && markRow && ((x - left) % 16 + 16) % 16 == 0)
            return qRgb(square, square, square);
    }
    return qRgb(background, background, background);
}

TEST(MotionBars, EverySpeedAndBackgroundWithAndWithoutTheTrack)
{
    // 330 x 210 is just big enough for the legend; 33 x 40 has tracks cut at the lane's end.
    const std::pair<int, int> sizes[] = {{33, 40}, {161, 97}, {330, 210}};
    for (const auto& [w, h] : sizes)
        for (int speed : kMotionSpeeds)
            for (int background : kMotionBackgrounds)
                for (std::int64_t frame : {0, 1, 2, 3, 7, 1001})
                    for (bool track : {false, true}) {
                        // Frame 1001 lies well past the first crossing, so the wrap is tested too:
                        // at 161 x 97 and speed 8, lane 0 has 8008 % 177 - 16 = 27.
                        TestChoices choices;
                        choices.motionSpeed = speed;
                        choices.motionBackground = background;
                        // The legend setting switches on the track together with the legend. At a
                        // height of 210 the comparison then stops after row 145, so lane 2's
                        // square, from row 157 on, is compared with the track on at the smaller
                        // sizes alone.
                        const QImage image = Render({.pattern = Pattern::MotionBars,
                                                     .width = w,
                                                     .height = h,
                                                     .legend = track,
                                                     .frame = frame,
                                                     .choices = choices});
                        // The legend covers its box; the rest is the test.
                        const QImage test = track && h >= 200 ? image.copy(0, 0, w, h - 64) : image;
                        EXPECT_EQ(Differences(test,
                                              [&](int x, int y) {
                                                  return ExpectedBarPixel(x, y, w, h, frame, speed, background, track);
                                              }),
                                  "")
                            << w << "x" << h << " speed " << speed << " background " << background << " frame " << frame
                            << (track ? " with" : " without") << " track";
                    }
}

TEST(MotionBars, TheTrackWorkedOutByHandAtEightPixelsAFrame)
{
    // 1920 x 1080: lane 0 is rows 0 to 359, square 180 at row 90, track rows 274 to 281. At 8
    // pixels a frame the square's left is 8n - 180; marks at 8n - 180 + 16k.
    EXPECT_EQ(MotionBarTrack(1920, 1080, 0), (PixelRect{0, 274, 1920, 282}));
    // Four frames are one full round of the mark rows.
    for (std::int64_t frame = 0; frame < 4; ++frame) {
        // The rectangle spans the whole width, though the marks in it are 16 pixels apart;
        // MotionBarFirstMark tells where the first one is.
        const PixelRect marks = MotionBarTrackMarks(1920, 1080, 0, frame);
        EXPECT_EQ(marks, (PixelRect{0, 274 + 2 * static_cast<int>(frame), 1920, 276 + 2 * static_cast<int>(frame)}));
        // The added 192 is a multiple of 16 that keeps the left side of the remainder from going
        // negative. The four frames give 12, 4, 12 and 4.
        EXPECT_EQ(MotionBarFirstMark(1920, 1080, 0, frame, 8), static_cast<int>((8 * frame - 180 + 192) % 16));
    }
    // Lane 2 moves at 32: frame 3 puts the square's left at 96 - 180 = -84, the first mark at 12.
    EXPECT_EQ(MotionBarFirstMark(1920, 1080, 2, 3, 8), 12);
    // A lane of 9 rows: square 4 at row 2, the track would start at row 10, past the lane.
    EXPECT_TRUE(MotionBarTrack(100, 27, 0).IsEmpty());
    // A lane of 20: square 10 at row 5, track from 19, cut to one row at the lane's end.
    EXPECT_EQ(MotionBarTrack(100, 60, 0), (PixelRect{0, 19, 100, 20}));
}

// The windows repaint what MotionChange names: with the track on, at any speed, it must still
// cover every pixel that differs from the frame before.
TEST(MotionBars, TheChangeBetweenFramesCoversTheTrack)
{
    // At speed 32 lane 2 moves 128 pixels a frame on a path of 177, so it wraps often and the
    // change has to cover both the old and the new place.
    for (int speed : {1, 8, 32})
        for (std::int64_t frame = 1; frame < 60; frame += 3) {
            TestChoices choices;
            choices.motionSpeed = speed;
            const QImage before = Render({.pattern = Pattern::MotionBars,
                                          .width = 161,
                                          .height = 97,
                                          .legend = true,
                                          .frame = frame - 1,
                                          .choices = choices});
            const QImage after = Render({.pattern = Pattern::MotionBars,
                                         .width = 161,
                                         .height = 97,
                                         .legend = true,
                                         .frame = frame,
                                         .choices = choices});
            // The frame passed is the later of the two; the result must cover the step from the
            // one before it.
            const auto change = MotionChange(Pattern::MotionBars, 161, 97, frame, MotionBarLook{speed, true});
            for (int y = 0; y < 97; ++y)
                for (int x = 0; x < 161; ++x) {
                    // The check goes one way: a changed pixel has to be covered, but a rectangle
                    // may take in unchanged pixels too.
                    if (before.pixel(x, y) == after.pixel(x, y))
                        continue;
                    bool covered = false;
                    // One rectangle holding the pixel is enough, and they may overlap.
                    for (const PixelRect& rect : change)
                        covered = covered || (x >= rect.x0 && x < rect.x1 && y >= rect.y0 && y < rect.y1);
                    ASSERT_TRUE(covered) << "speed " << speed << " frame " << frame << ": " << x << "," << y;
                }
        }
}

} // namespace
