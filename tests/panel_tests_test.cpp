/*
 * Checks the panel test renderer against independent definitions, pixel by pixel for the geometric
 * tests and by ink and boxes for the texts. Expected() and TenBitExpected() compute what one pixel
 * should be from its position, both using PartOf() to split a length, and the tests compare this
 * with images from Render() or from direct calls to the drawing functions. The text tests draw the
 * same pattern under different settings, take the pixels that differ or break from the ground as
 * ink, and read numbers back with ReadNumber(). The last tests cover the ten-bit buffers, whose
 * raw words Word() fetches. No test leaves state for another.
 */
#include "render/depth_wording.h"
#include "render/panel/digit_font.h"
#include "render/panel/panel_tests.h"
#include "render/pattern_catalogue.h"
#include "render/render_pattern.h"
#include "tests/support/panel_render.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Both carry a full alpha byte because the comparisons are of whole QRgb words, and qRgb() and
// pixels read from an RGB32 image have alpha 0xFF too.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

// The definitions, pixel by pixel and written for clarity rather than speed: the renderer fills
// rows and copies them, this asks for each pixel what it should be.
int PartOf(int position, int parts, int length)
{
    // Part k runs from floor(k * length / parts) up to, not including, floor((k + 1) * length /
    // parts), so the remainder is spread over the parts. With 1366 columns in 32 parts the first
    // ends at 42: column 41 is part 0 and column 42 part 1. When there are fewer pixels than parts
    // some are empty and get skipped: a height of 1 in four parts puts row 0 in part 3.
    for (int k = 0; k < parts; ++k)
        if (position < static_cast<long long>(k + 1) * length / parts)
            return k;
    // Reached only for a position at or past the length, which then counts as in the last part.
    return parts - 1;
}

// Gives the colour before masking, so callers comparing with a masked image pass the result
// through Masked(). Branches return at the first rule that applies, which makes their order part
// of the definition.
QRgb Expected(std::int32_t pattern, int x, int y, int w, int h)
{
    const auto grey = [](int v) { return qRgb(v, v, v); };
    // Puts a level into the channels of the band that row y falls in: grey, red, green, blue from
    // the top. It takes y and h from the enclosing call.
    const auto inBand = [&](int v) {
        switch (PartOf(y, 4, h)) {
        case 0:
            return grey(v);
        case 1:
            return qRgb(v, 0, 0);
        case 2:
            return qRgb(0, v, 0);
        default:
            return qRgb(0, 0, v);
        }
    };
    // Indexed by pattern - 101, so the order here is the numbering of the solid tests, and the
    // range check below must match the thirteen entries.
    const QRgb solid[] = {kWhite,
                          kBlack,
                          qRgb(255, 0, 0),
                          qRgb(0, 255, 0),
                          qRgb(0, 0, 255),
                          qRgb(0, 255, 255),
                          qRgb(255, 0, 255),
                          qRgb(255, 255, 0),
                          grey(13),
                          grey(26),
                          grey(64),
                          grey(128),
                          grey(191)};
    if (pattern >= 101 && pattern <= 113)
        return solid[pattern - 101];
    switch (pattern) {
    case 114:
    case 115: {
        // The steps fill the middle third of the height, rows 256 to 511 at 768. Above and below
        // is plain black for 114 and white for 115.
        const bool inSteps = y >= h / 3 && y < 2LL * h / 3;
        const int k = PartOf(x, 32, w);
        if (pattern == 114)
            return grey(inSteps ? k + 1 : 0);
        // Pattern 115 counts down from 254, so its 32 steps end at 254 - 31 = 223, and none equals
        // the 255 around them.
        return grey(inSteps ? 254 - k : 255);
    }
    case 116: {
        const int band = PartOf(y, 4, h), cell = PartOf(x, 5, w);
        // Heights and widths are differences of rounded edges, not h / 4 or w / 5, so neighbouring
        // cells meet exactly even where they differ by a pixel. At 1366 wide the first cell has
        // 273 columns and the last 274.
        const int top = band * h / 4, bandHeight = (band + 1) * h / 4 - top;
        const int left = cell * w / 5, cellWidth = (cell + 1) * w / 5 - left;
        const int side = std::min(cellWidth, bandHeight) / 2;
        // Half the smaller cell dimension, centred with the odd pixel left over on the right or
        // below. For a 273 x 192 cell the side is 96, the left offset (273 - 96) / 2 = 88 and the
        // top offset 48.
        const int squareLeft = left + (cellWidth - side) / 2, squareTop = top + (bandHeight - side) / 2;
        const int levels[] = {174, 180, 186, 191, 195};
        if (x >= squareLeft && x < squareLeft + side && y >= squareTop && y < squareTop + side)
            return inBand(levels[cell]);
        // The line parity comes from the image row, not the row within the band, so the
        // alternation runs on unbroken across band edges.
        return inBand(y % 2 == 0 ? 255 : 0);
    }
    case 117:
    case 123: // in 8 bits both halves of the ten-bit gradients are the plain gradients
        // The product is taken in 64 bits before dividing, and x < w keeps the level at 255 or
        // below. At 1366 wide, column 5 gives 1280 / 1366 = 0 and column 6 gives 1536 / 1366 = 1.
        return inBand(static_cast<int>(static_cast<long long>(x) * 256 / w));
    case 118:
        return (x + y) % 2 == 0 ? kWhite : kBlack;
    case 119:
        return x % 2 == 0 ? kWhite : kBlack;
    case 120:
        return y % 2 == 0 ? kWhite : kBlack;
    case 121:
        // The red centre lines are decided first, so they win where they cross a white line: at
        // 1366 x 768, (683, 767) is red although it lies on the last row.
        if (x == w / 2 || y == h / 2)
            return qRgb(255, 0, 0);
        return x % 32 == 0 || x == w - 1 || y % 32 == 0 || y == h - 1 ? kWhite : kBlack;
    }
    // A number with no definition here expects the sentinel colour, so a pattern wrongly added to
    // the exact list fails instead of matching black or white.
    return kUntouched;
}

QRgb Masked(QRgb colour, int red, int green, int blue)
{
    // The masks are ANDed bit by bit. The cases use 0 and 255, which drop a channel or keep it
    // whole.
    return qRgb(qRed(colour) & red, qGreen(colour) & green, qBlue(colour) & blue);
}

// Every panel test but the text, whose glyphs are the font's.
constexpr std::array kExactTests = {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111,
                                    112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 123};

// Runs each exact test at each size and compares the whole image with Masked(Expected()). A
// disagreement names the pattern, size, masks and pixel.
TEST(PanelTests, EveryPixelFollowsTheDefinitionsAtAwkwardSizesAndMasks)
{
    struct Case {
        int width, height;
        int red, green, blue;
    };
    // The small sizes leave fewer pixels than parts, so many steps and bands are empty. 33 columns
    // for 32 steps make just the last one two wide, and 1366 x 768 divides unevenly in the width.
    const Case cases[] = {
        {1, 1, 255, 255, 255}, {7, 5, 255, 255, 255}, {7, 5, 255, 0, 0},          {7, 5, 0, 255, 255},
        {7, 5, 0, 0, 0},       {33, 97, 0, 255, 0},   {1366, 768, 255, 255, 255},
    };
    for (const Case& c : cases) {
        for (const std::int32_t pattern : kExactTests) {
            const QImage image = Render({.pattern = pattern,
                                         .width = c.width,
                                         .height = c.height,
                                         .red = c.red,
                                         .green = c.green,
                                         .blue = c.blue});
            // The count starts again for each pattern and size and ends both loops at three, so a
            // renderer that is wrong throughout reports a few pixels instead of a million.
            int wrong = 0;
            for (int y = 0; y < c.height && wrong < 3; ++y)
                for (int x = 0; x < c.width && wrong < 3; ++x) {
                    const QRgb expected = Masked(Expected(pattern, x, y, c.width, c.height), c.red, c.green, c.blue);
                    if (image.pixel(x, y) != expected) {
                        ++wrong;
                        ADD_FAILURE() << pattern << " at " << c.width << "x" << c.height << " masks " << c.red << ","
                                      << c.green << "," << c.blue << ": pixel (" << x << ", " << y << ") is "
                                      << std::hex << image.pixel(x, y) << ", not " << expected;
                    }
                }
        }
    }
}

// The same definitions worked out by hand at 1366 x 768, where the divisions do not come out
// even: the boundaries of the steps, the gamma squares' corners, the grid's last row and column.
TEST(PanelTests, BoundariesWorkedOutByHand)
{
    // One pixel and the colour it must have with all channels on. These values do not go through
    // Expected(), so an error shared by it and the renderer can still show here.
    struct Probe {
        std::int32_t pattern;
        int x, y;
        QRgb colour;
    };
    // The probes come mostly in pairs on either side of an edge. For example the last step of 114
    // starts at floor(31 * 1366 / 32) = 1323, so column 1322 still shows code 31 and column 1323
    // shows 32.
    const Probe probes[] = {
        {114, 41, 256, qRgb(1, 1, 1)},
        {114, 42, 256, qRgb(2, 2, 2)},
        {114, 41, 255, kBlack},
        {114, 1322, 300, qRgb(31, 31, 31)},
        {114, 1323, 511, qRgb(32, 32, 32)},
        {114, 1365, 512, kBlack},
        {115, 0, 256, qRgb(254, 254, 254)},
        {115, 1365, 511, qRgb(223, 223, 223)},
        {115, 0, 255, kWhite},
        // Grey band, first cell: 273 wide, square side 96 at (88, 48).
        {116, 88, 48, qRgb(174, 174, 174)},
        {116, 183, 143, qRgb(174, 174, 174)},
        {116, 87, 48, kWhite},
        {116, 88, 47, kBlack},
        {116, 184, 143, kBlack},
        {116, 183, 144, kWhite},
        // Last cell from 1092, 274 wide: its square starts at 1181.
        {116, 1181, 48, qRgb(195, 195, 195)},
        {116, 1180, 48, kWhite},
        // Blue band from row 576.
        {116, 88, 624, qRgb(0, 0, 174)},
        {116, 88, 623, kBlack},
        {116, 88, 622, qRgb(0, 0, 255)},
        {117, 5, 0, kBlack},
        {117, 6, 0, qRgb(1, 1, 1)},
        {117, 1365, 0, qRgb(255, 255, 255)},
        {117, 6, 192, qRgb(1, 0, 0)},
        {117, 1365, 767, qRgb(0, 0, 255)},
        {121, 1365, 100, kWhite},
        {121, 1364, 100, kBlack},
        {121, 100, 767, kWhite},
        {121, 100, 766, kBlack},
        {121, 64, 100, kWhite},
        {121, 65, 100, kBlack},
        {121, 683, 0, qRgb(255, 0, 0)},
        {121, 0, 384, qRgb(255, 0, 0)},
        {121, 1365, 767, kWhite},
        {121, 683, 767, qRgb(255, 0, 0)},
    };
    for (const Probe& p : probes) {
        const QImage image = Render({.pattern = p.pattern, .width = 1366, .height = 768});
        EXPECT_EQ(image.pixel(p.x, p.y), p.colour) << p.pattern << " at (" << p.x << ", " << p.y << ")";
    }
    // At 7 x 5 the blue band is the only one two rows high, and only its 2-wide cells hold a
    // square: one pixel on the odd row, where the lines are dark.
    const QImage tiny = Render({.pattern = 116, .width = 7, .height = 5});
    // The five cells start at columns 0, 1, 2, 4 and 5, so the 2-wide ones are the third and the
    // fifth, with levels 186 and 195. The band starts at row 3 and the side is 2 / 2 = 1. Column 3
    // is in the third cell but outside its square, so it shows the dark line.
    EXPECT_EQ(tiny.pixel(2, 3), qRgb(0, 0, 186));
    EXPECT_EQ(tiny.pixel(3, 3), kBlack);
    EXPECT_EQ(tiny.pixel(5, 3), qRgb(0, 0, 195));
}

// The sharpness text: exact backgrounds, every line leaves ink in each half.
TEST(PanelTests, TextLinesLeaveInkOnExactHalves)
{
    const int w = 1366, h = 768, middle = w / 2;
    const QImage image = Render({.pattern = 122, .width = w, .height = h});
    // The ten sizes are gone through twice, and each line takes 1.5 times its size in rows.
    const int sizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 24};
    // Kept as a double so that half rows add up instead of being lost at each line: size 9 goes
    // from 28 to 41.5, and the next line starts from 41.5. Only the row bounds are truncated.
    double top = 16;
    for (int line = 0; line < 20; ++line) {
        const int size = sizes[line % 10];
        const int from = static_cast<int>(top), to = static_cast<int>(top + 1.5 * size);
        // The left half is white and the right half black, so any pixel that differs from the
        // half's ground is ink, whatever shade smoothing gives it.
        for (const auto& [left, right, ground] : {std::tuple{0, middle, kWhite}, std::tuple{middle, w, kBlack}}) {
            bool ink = false;
            for (int y = from; y < to && !ink; ++y)
                for (int x = left; x < right && !ink; ++x)
                    ink = image.pixel(x, y) != ground;
            EXPECT_TRUE(ink) << "line " << line << " in the half from " << left;
            // The first 16 columns of each half must stay exact ground. This also shows that text
            // from the left half does not run over the middle, at least not in those columns. The
            // assertion is fatal, so the first bad pixel ends the test.
            for (int y = from; y < to; ++y)
                for (int x = left; x < left + 16; ++x)
                    ASSERT_EQ(image.pixel(x, y), ground) << "the margin at " << x << "," << y;
        }
        top += 1.5 * size;
    }
    // The sizes add up to 142, so two rounds take 426 rows and the text ends at 16 + 426 = 442.
    // From row 443 down, the outer columns of both halves must be bare ground, which also fixes
    // the split at exactly column 683.
    for (int y = static_cast<int>(top) + 1; y < h; ++y) {
        ASSERT_EQ(image.pixel(0, y), kWhite);
        ASSERT_EQ(image.pixel(middle - 1, y), kWhite);
        ASSERT_EQ(image.pixel(middle, y), kBlack);
        ASSERT_EQ(image.pixel(w - 1, y), kBlack);
    }
}

// The legend covers only its box, and everything outside it is the test as defined.
TEST(PanelTests, TheLegendStaysInItsBoxAtTheBottomLeft)
{
    struct Case {
        int width, height;
        bool drawn;
    };
    // The legend needs at least 320 columns and 200 rows. One pixel less in either direction must
    // leave it out altogether.
    const Case cases[] = {{1366, 768, true}, {320, 200, true}, {319, 200, false}, {320, 199, false}, {7, 5, false}};
    for (const Case& c : cases) {
        for (const std::int32_t pattern : {101, 102, 117, 121, 122}) {
            const QImage with = Render({.pattern = pattern, .width = c.width, .height = c.height, .legend = true});
            const QImage without = Render({.pattern = pattern, .width = c.width, .height = c.height});
            // The bounds of all differing pixels: right is exclusive and top inclusive. With no
            // difference right stays 0, which is what the undrawn cases check.
            int right = 0, top = c.height;
            for (int y = 0; y < c.height; ++y)
                for (int x = 0; x < c.width; ++x)
                    if (with.pixel(x, y) != without.pixel(x, y)) {
                        right = std::max(right, x + 1);
                        top = std::min(top, y);
                    }
            const std::string name =
                std::to_string(pattern) + " at " + std::to_string(c.width) + "x" + std::to_string(c.height);
            if (!c.drawn) {
                EXPECT_EQ(right, 0) << name;
                continue;
            }
            EXPECT_GT(right, 0) << name;
            // The box may take up to 60 percent of the width and the bottom 64 rows, so at 320 x
            // 200 no difference may lie beyond column 191 or above row 136.
            EXPECT_LE(right, c.width * 60 / 100) << name;
            EXPECT_GE(top, c.height - 64) << name;
            // Checked on its own because a black box over the black test 102 makes no difference
            // between the two images; only its text does.
            EXPECT_EQ(with.pixel(0, c.height - 1), kBlack) << name << ": the box is opaque black";
        }
    }
}

// Reads the number written in columns [left, right) of an image whose ink is one colour: each run
// of inked columns is a digit, read off at the given dot size against the digit shapes.
std::string ReadNumber(const std::vector<std::vector<bool>>& ink, int left, int right, int top, int scale)
{
    const auto inkedColumn = [&](int x) {
        for (int y = top; y < top + kDigitRows * scale; ++y)
            if (ink[y][x])
                return true;
        return false;
    };
    std::string number;
    for (int x = left; x < right;) {
        if (!inkedColumn(x)) {
            ++x;
            continue;
        }
        // One past the run's last inked column, so end - x is its width in pixels.
        int end = x;
        while (end < right && inkedColumn(end))
            ++end;
        char read = '?';
        // The point: one dot on the bottom row.
        bool point = end - x == scale;
        // The run is known to have ink somewhere, so if its first column is blank in all rows but
        // the bottom dot row, the ink must be in that last one.
        for (int y = top; y < top + (kDigitRows - 1) * scale && point; ++y)
            point = !ink[y][x];
        if (point)
            read = '.';
        // Starts only if the run was not a point, and stops at the first digit that matches.
        for (int digit = 0; digit <= 9 && read == '?'; ++digit) {
            const DigitGlyph& glyph = GlyphOfDigit(digit);
            // Glyphs are compared from their first inked column to their last, since the run has
            // no blank columns at its sides. The mask 0x10 >> c makes bit 4 of a row the leftmost
            // dot.
            int first = kDigitColumns, last = -1; // the glyph's inked dot columns
            for (const std::uint8_t row : glyph)
                for (int c = 0; c < kDigitColumns; ++c)
                    if (row & (0x10 >> c)) {
                        first = std::min(first, c);
                        last = std::max(last, c);
                    }
            // The width must match exactly. This also keeps the dot comparison below within the
            // run's own columns.
            if ((last - first + 1) * scale != end - x)
                continue;
            // Each dot is a block of scale x scale pixels, and each pixel is compared, blank dots
            // included, so a smeared or partly drawn digit is not accepted.
            bool same = true;
            for (int r = 0; r < kDigitRows && same; ++r)
                for (int c = first; c <= last && same; ++c)
                    for (int dy = 0; dy < scale && same; ++dy)
                        for (int dx = 0; dx < scale && same; ++dx)
                            same = ink[top + r * scale + dy][x + (c - first) * scale + dx] ==
                                   static_cast<bool>(glyph[r] & (0x10 >> c));
            if (same)
                read = static_cast<char>('0' + digit);
        }
        number += read;
        x = end;
    }
    return number;
}

// With the texts on, each level step has its code written under it, unmasked in one grey, clear
// of the band and the legend, each number within its own step; where one does not fit, none is
// written. Everything else is the test as it is with the texts off.
TEST(PanelTests, EachLevelStepHasItsCodeUnderItWhereAllFit)
{
    struct Case {
        std::int32_t pattern;
        int width, height;
        bool numbers;
    };
    const Case cases[] = {
        {114, 1920, 1080, true}, {115, 1920, 1080, true}, {114, 1366, 768, true},
        {115, 3840, 2160, true}, {114, 600, 400, true}, // 18-pixel steps take two digits
        {115, 600, 400, false},                         // but not three
        {115, 640, 400, true},                          // 20-pixel steps take three
        {114, 1366, 210, false},                        // no room between the band and the legend
        {114, 640, 150, true},                          // no legend, the numbers still fit
        {114, 40, 30, false},
    };
    for (const Case& c : cases) {
        const std::string name =
            std::to_string(c.pattern) + " at " + std::to_string(c.width) + "x" + std::to_string(c.height);
        // With red and blue off the test itself has only green, so a grey with equal channels
        // differs from it at each pixel. That makes the difference between the images the full
        // shape of the numbers and shows that the masks leave them alone.
        const QImage with =
            Render({.pattern = c.pattern, .width = c.width, .height = c.height, .legend = true, .red = 0, .blue = 0});
        const QImage without =
            Render({.pattern = c.pattern, .width = c.width, .height = c.height, .red = 0, .blue = 0});
        // The same size limits as for the legend. Rows from here down are left out of the
        // comparison, as the legend changes them; in an image too small for one, all rows are
        // compared.
        const int legendTop = c.width >= 320 && c.height >= 200 ? c.height - 64 : c.height;
        // Mid-dark grey for the test with a black surround, lighter grey for the one with a white
        // surround.
        const QRgb grey = c.pattern == 114 ? qRgb(96, 96, 96) : qRgb(160, 160, 160);
        // The first row under the steps. At 1366 x 210 this is 140 and the legend starts at 146,
        // so only six rows are left between them.
        const int bandBottom = 2 * c.height / 3;
        std::vector<std::vector<bool>> ink(c.height, std::vector<bool>(c.width, false));
        int top = c.height, bottom = 0, inked = 0;
        for (int y = 0; y < legendTop; ++y)
            for (int x = 0; x < c.width; ++x) {
                if (with.pixel(x, y) == without.pixel(x, y))
                    continue;
                // Above the legend, a pixel that changes with the texts on must be part of a
                // number; another colour there ends the test.
                ASSERT_EQ(with.pixel(x, y), grey) << name << " at (" << x << ", " << y << ")";
                ink[y][x] = true;
                ++inked;
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
        // One number that does not fit removes them all, so not a single pixel may differ.
        if (!c.numbers) {
            EXPECT_EQ(inked, 0) << name;
            continue;
        }
        ASSERT_GT(inked, 0) << name;
        EXPECT_GT(top, bandBottom) << name << ": a gap below the band";
        EXPECT_LT(bottom, legendTop) << name << ": a gap above the legend";
        // The dot size is not known to the test but taken from the ink's height over all the
        // numbers. The remainder must be zero, or the numbers are not on one common line or a dot
        // row is missing.
        const int scale = (bottom - top) / kDigitRows;
        ASSERT_EQ(bottom - top, scale * kDigitRows) << name << ": every number has a top and a bottom row";
        for (int k = 0; k < 32; ++k) {
            // The same rounded edges as in PartOf(). At 600 wide the first step is columns 0 to 17
            // and the second 18 to 36, so steps can differ by a pixel.
            const int left = static_cast<int>(static_cast<long long>(k) * c.width / 32);
            const int right = static_cast<int>(static_cast<long long>(k + 1) * c.width / 32);
            const int code = c.pattern == 114 ? k + 1 : 254 - k;
            // The outermost columns of a step must be blank. This keeps neighbouring numbers apart
            // and means no digit is cut at the bounds handed to ReadNumber().
            for (int y = top; y < bottom; ++y) {
                EXPECT_FALSE(ink[y][left]) << name << ": step " << k << " touches its left edge";
                EXPECT_FALSE(ink[y][right - 1]) << name << ": step " << k << " touches its right edge";
            }
            EXPECT_EQ(ReadNumber(ink, left, right, top, scale), std::to_string(code)) << name << ", step " << k;
        }
    }
}

// With the texts on, each gamma square has its gamma centred under it in the band's colour at
// full level, unmasked (read here with every channel off, where the test itself is all black),
// on black, inside its fifth of the width and its band; where a label does not fit, none is
// written, and the legend may cover the bottom band's.
TEST(PanelTests, EachGammaSquareHasItsGammaUnderIt)
{
    struct Case {
        int width, height;
        bool labels;
    };
    const Case cases[] = {{1920, 1080, true}, {1366, 768, true},  {3840, 2160, true},
                          {640, 400, true},   {1000, 120, false}, {7, 5, false}};
    const char* gammas[] = {"1.8", "2.0", "2.2", "2.4", "2.6"};
    const QRgb bandInk[] = {kWhite, qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height);
        // Three renderings with different jobs: masked has just the labels and legend on black, so
        // labels are easy to pick out; shown has them over the real test; without is the test
        // alone, to tell what the labels changed.
        const QImage masked = Render(
            {.pattern = 116, .width = c.width, .height = c.height, .legend = true, .red = 0, .green = 0, .blue = 0});
        const QImage shown = Render({.pattern = 116, .width = c.width, .height = c.height, .legend = true});
        const QImage without = Render({.pattern = 116, .width = c.width, .height = c.height});
        const int legendTop = c.width >= 320 && c.height >= 200 ? c.height - 64 : c.height;
        const int legendRight = c.width * 60 / 100;
        int labels = 0;
        for (int band = 0; band < 4; ++band) {
            const int top = band * c.height / 4, bottom = (band + 1) * c.height / 4;
            for (int cell = 0; cell < 5; ++cell) {
                const int left = cell * c.width / 5, right = (cell + 1) * c.width / 5;
                const int side = std::min(right - left, bottom - top) / 2;
                // The first row under the square. In the top band at 1366 x 768 it is 48 + 96 =
                // 144, leaving rows 144 to 190 for the label, as the band's last row must not
                // change.
                const int below = top + (bottom - top - side) / 2 + side;
                // Made anew for each cell, so a reading cannot pick up ink from a neighbour.
                std::vector<std::vector<bool>> ink(c.height, std::vector<bool>(c.width, false));
                int inkTop = c.height, inkBottom = 0, inkLeft = c.width, inkRight = 0;
                for (int y = top; y < bottom; ++y)
                    for (int x = left; x < right; ++x) {
                        // The legend's largest box is skipped, since its text would otherwise be
                        // taken for label ink in the bottom band.
                        if (y >= legendTop && x < legendRight)
                            continue;
                        ASSERT_TRUE(shown.pixel(x, y) == without.pixel(x, y) || (y >= below && y < bottom - 1))
                            << name << ": only under the square and above the next band, at (" << x << ", " << y << ")";
                        if (masked.pixel(x, y) == kBlack)
                            continue;
                        ASSERT_EQ(masked.pixel(x, y), bandInk[band]) << name << " at (" << x << ", " << y << ")";
                        ink[y][x] = true;
                        inkTop = std::min(inkTop, y);
                        inkBottom = std::max(inkBottom, y + 1);
                        inkLeft = std::min(inkLeft, x);
                        inkRight = std::max(inkRight, x + 1);
                    }
                // No ink means no label in this cell, either because none fits or because the
                // legend hides it. The count after the loops decides whether that is acceptable.
                if (inkBottom == 0)
                    continue;
                ++labels;
                const int scale = (inkBottom - inkTop) / kDigitRows;
                ASSERT_EQ(inkBottom - inkTop, scale * kDigitRows) << name;
                EXPECT_EQ(ReadNumber(ink, left, right, inkTop, scale), gammas[cell]) << name << ", band " << band;
                const int squareLeft = left + (right - left - side) / 2;
                // Both sides are twice a centre, which avoids halves in integers. The allowance of
                // 2 * scale + 1 is therefore one dot and half a pixel in real distance.
                EXPECT_LE(std::abs((inkLeft + inkRight) - (2 * squareLeft + side)), 2 * scale + 1)
                    << name << ", band " << band << ", cell " << cell << ": centred under the square";
                // The label needs a black margin one dot wide, since the alternating lines of the
                // band would otherwise run up to the digits. It is checked in the unmasked image,
                // where those lines are visible.
                for (int y = inkTop - scale; y < inkBottom + scale; ++y)
                    for (int x = inkLeft - scale; x < inkRight + scale; ++x)
                        ASSERT_EQ(shown.pixel(x, y), ink[y][x] ? bandInk[band] : kBlack)
                            << name << ": on black at (" << x << ", " << y << ")";
            }
        }
        if (!c.labels) {
            EXPECT_EQ(labels, 0) << name;
            continue;
        }
        // All twenty but those the legend covers.
        EXPECT_GE(labels, 17) << name;
    }
}

// With red and blue off the white test must turn green, while the legend must still contain pure
// white, which needs all three channels. The search box is the legend's: the last 64 of 600 rows
// and 60 percent of 800 columns, or 480.
TEST(PanelTests, TheLegendIgnoresTheMasksAndTheMasksNeverReachIt)
{
    const QImage image = Render({.pattern = 101, .width = 800, .height = 600, .legend = true, .red = 0, .blue = 0});
    EXPECT_EQ(image.pixel(400, 100), qRgb(0, 255, 0));
    bool whiteText = false;
    for (int y = 536; y < 600 && !whiteText; ++y)
        for (int x = 0; x < 480 && !whiteText; ++x)
            whiteText = image.pixel(x, y) == kWhite;
    EXPECT_TRUE(whiteText) << "the legend's text is white with red off";
}

TEST(PanelTests, OnlyTheNumbersOfTheTableArePanelTests)
{
    // Ties the classification to the catalogue: of the numbers listed there, those from 101 up are
    // panel tests. The next loop tries other numbers, including a negative one and some above 101,
    // so a plain lower limit would not pass.
    for (const PatternInfo& entry : AllPatterns())
        EXPECT_EQ(IsPanelTest(entry.number), entry.number >= 101) << entry.number;
    for (const std::int32_t number : {0, 8, 12, 100, 129, 130, 135, -101})
        EXPECT_FALSE(IsPanelTest(number)) << number;
    QImage image(4, 4, QImage::Format_RGB32);
    // Filled with the sentinel so that a refused request can be seen to have left the pixel as it
    // was, besides returning false.
    image.fill(kUntouched);
    PanelRequest request;
    request.pattern = 100;
    EXPECT_FALSE(DrawPanelTest(request, image));
    EXPECT_EQ(image.pixel(0, 0), kUntouched);
    QImage indexed(4, 4, QImage::Format_Indexed8);
    request.pattern = 101;
    EXPECT_FALSE(DrawPanelTest(request, indexed)) << "only 32-bit images take pixels";
}

// One entry for all: a panel test covers the whole image whatever the mapping, with its legend
// following textOn; a classic pattern keeps its canvas's shape and leaves the rest alone.
TEST(RenderPattern, SendsPanelTestsToTheirRendererAndTheRestToTheCanvas)
{
    // With the shape kept, the canvas cannot fill an image this wide. That makes the right edge
    // tell the two paths apart: a panel test paints it, a classic pattern does not.
    const CanvasMapping keepShape{MapMode::Isotropic, 1000};
    QImage image(1000, 300, QImage::Format_RGB32);
    PatternRequest request;
    request.pattern = 101;
    request.textOn = 0;
    image.fill(kUntouched);
    RenderPattern(image, request, keepShape);
    EXPECT_EQ(image.pixel(999, 0), kWhite);
    EXPECT_EQ(image.pixel(0, 299), kWhite) << "no legend with textOn off";

    request.textOn = 1;
    RenderPattern(image, request, keepShape);
    // The corner pixel is white in the test and black in the legend's box, so it alone shows
    // whether textOn was passed on. The image is large enough for a legend.
    EXPECT_EQ(image.pixel(0, 299), kBlack) << "the legend with textOn on";

    request.pattern = 2; // the grid, 400 pixels wide at this height
    // The panel test has painted the whole image, so it must be filled again before untouched
    // pixels mean anything.
    image.fill(kUntouched);
    RenderPattern(image, request, keepShape);
    EXPECT_EQ(image.pixel(200, 150), kBlack);
    EXPECT_EQ(image.pixel(999, 150), kUntouched);
}

} // namespace

namespace {

// The ten-bit gradients as 0b11 RRRRRRRRRR GGGGGGGGGG BBBBBBBBBB words, worked out per pixel: band j
// has rows [j h / 4, (j + 1) h / 4), its upper half the first floor(band height / 2) rows; column x
// has the level v = floor(1024 x / w), which the lower half shows with its lowest two bits cleared.
std::uint32_t TenBitExpected(int x, int y, int w, int h, bool red = true, bool green = true, bool blue = true)
{
    const int band = PartOf(y, 4, h);
    const int top = static_cast<int>(static_cast<long long>(band) * h / 4);
    const int bottom = static_cast<int>(static_cast<long long>(band + 1) * h / 4);
    // With an odd height the lower half gets the extra row, and a band of one row is all lower
    // half, since 1 / 2 = 0. So at 1024 x 4 no row shows the lowest two bits.
    const bool upper = y - top < (bottom - top) / 2;
    std::uint32_t v = static_cast<std::uint32_t>(static_cast<long long>(x) * 1024 / w);
    if (!upper)
        v &= ~3u;
    // Rows are the bands from the top, columns the red, green and blue channels. A channel is lit
    // only if the band uses it and its mask is on.
    const bool lit[4][3] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, true}};
    const std::uint32_t r = lit[band][0] && red ? v : 0, g = lit[band][1] && green ? v : 0,
                        b = lit[band][2] && blue ? v : 0;
    // The two top bits are set in each word. In the red band at level 1023 the result is
    // 0xC0000000 | 0x3FF00000 = 0xFFF00000.
    return 0xC0000000u | r << 20 | g << 10 | b;
}

// Reads the stored word itself, because QImage::pixel() returns 8 bits a channel and would lose
// the two lowest bits under test. Only for formats of 32 bits a pixel, with x and y inside the
// image.
std::uint32_t Word(const QImage& image, int x, int y)
{
    return reinterpret_cast<const std::uint32_t*>(image.constScanLine(y))[x];
}

} // namespace

TEST(TenBitGradients, EveryPixelFollowsTheDefinitionInAnRgb30Buffer)
{
    struct Case {
        int width, height;
        int red, green, blue;
    };
    // One to four rows per band, wider and narrower than 1024 columns, channels off.
    const Case cases[] = {{1, 1, 255, 255, 255},    {7, 3, 255, 255, 255},     {1024, 4, 255, 255, 255},
                          {1023, 9, 255, 255, 255}, {1920, 1080, 255, 0, 255}, {3840, 17, 0, 255, 0},
                          {37, 23, 0, 0, 0}};
    // The sizes include bands without rows: at height 3 the band edges are 0, 0, 1, 2 and 3, so
    // the grey band is empty and row 0 is red.
    for (const Case& c : cases) {
        const QImage image = Render({.pattern = Pattern::Gradient10,
                                     .width = c.width,
                                     .height = c.height,
                                     .red = c.red,
                                     .green = c.green,
                                     .blue = c.blue,
                                     .format = QImage::Format_RGB30});
        int wrong = 0;
        for (int y = 0; y < c.height && wrong < 3; ++y)
            for (int x = 0; x < c.width && wrong < 3; ++x) {
                const std::uint32_t expected =
                    TenBitExpected(x, y, c.width, c.height, c.red != 0, c.green != 0, c.blue != 0);
                if (Word(image, x, y) != expected) {
                    ++wrong;
                    ADD_FAILURE() << c.width << "x" << c.height << " pixel (" << x << ", " << y << ") is " << std::hex
                                  << Word(image, x, y) << ", not " << expected;
                }
            }
    }
}

// Looks at the set of levels in a row instead of single pixels. 1920 columns are more than 1024,
// so no level may be skipped in the upper half. The lower half, with two bits cleared, has 1024 /
// 4 = 256 levels and ends at 1020.
TEST(TenBitGradients, UpperHalvesHoldEveryTenBitLevelAndLowerHalvesEveryEightBitOne)
{
    const QImage image =
        Render({.pattern = Pattern::Gradient10, .width = 1920, .height = 1080, .format = QImage::Format_RGB30});
    const int shifts[] = {0, 20, 10, 0}; // grey is read in blue
    for (int band = 0; band < 4; ++band) {
        // Each band has 270 rows, 135 in each half, so the four rows read are the first and last
        // of the upper half and of the lower.
        const int top = band * 270;
        for (const auto& [row, count] :
             {std::pair{top, 1024}, std::pair{top + 134, 1024}, std::pair{top + 135, 256}, std::pair{top + 269, 256}}) {
            std::vector<std::uint32_t> levels;
            for (int x = 0; x < 1920; ++x)
                levels.push_back(Word(image, x, row) >> shifts[band] & 0x3FF);
            EXPECT_TRUE(std::is_sorted(levels.begin(), levels.end())) << "row " << row;
            // std::unique removes only neighbouring duplicates, so the count is right only because
            // the levels rise along the row, as checked just before.
            levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
            EXPECT_EQ(levels.size(), static_cast<std::size_t>(count)) << "row " << row;
            EXPECT_EQ(levels.back(), count == 1024 ? 1023u : 1020u) << "row " << row;
        }
    }
}

// Every other pattern keeps its 8-bit pixels in a ten-bit buffer, widened the way a depth-30 X
// server widens them, legend included.
TEST(TenBitGradients, OtherPatternsDrawTheirEightBitPixelsWidened)
{
    for (const std::int32_t pattern : {Pattern::Gradient, Pattern::Gamma, Pattern::Text, Pattern::Grid}) {
        QImage eight(640, 400, QImage::Format_RGB32), ten(640, 400, QImage::Format_RGB30);
        // Both images start black, so pixels a pattern leaves alone also agree after widening.
        eight.fill(Qt::black);
        ten.fill(Qt::black);
        PatternRequest request;
        request.pattern = pattern;
        RenderPattern(eight, request, CanvasMapping{});
        RenderPattern(ten, request, CanvasMapping{});
        int wrong = 0;
        for (int y = 0; y < 400 && wrong < 3; ++y)
            for (int x = 0; x < 640 && wrong < 3; ++x) {
                const QRgb c = eight.pixel(x, y);
                // The two highest bits are repeated at the bottom, so 0 stays 0 and 255 becomes
                // 1020 + 3 = 1023, the full ten-bit level. A shift alone would stop at 1020.
                const auto widen = [](int level) { return static_cast<std::uint32_t>(level << 2 | level >> 6); };
                const std::uint32_t expected =
                    0xC0000000u | widen(qRed(c)) << 20 | widen(qGreen(c)) << 10 | widen(qBlue(c));
                if (Word(ten, x, y) != expected) {
                    ++wrong;
                    ADD_FAILURE() << pattern << " at (" << x << ", " << y << "): " << std::hex << Word(ten, x, y)
                                  << ", not " << expected;
                }
            }
    }
}

// The legend's title says how many bits the buffer carries and to whom: a window's legend speaks
// of the display, calvorin-render's of its image. The test's own pixels above the legend stay.
TEST(TenBitGradients, TheLegendSaysHowManyBitsTheBufferCarries)
{
    // Cuts out the legend's largest box, 1152 being 60 percent of 1920. Both sides are first
    // brought to RGB32, because QImage counts images of different formats as unequal, and the
    // ten-bit and eight-bit legends would then differ whatever they said.
    const auto legendOf = [](QImage image) {
        return image.convertToFormat(QImage::Format_RGB32).copy(0, 1080 - 64, 1152, 64);
    };
    const QImage tenToDisplay = Render({.pattern = Pattern::Gradient10,
                                        .width = 1920,
                                        .height = 1080,
                                        .legend = true,
                                        .format = QImage::Format_RGB30});
    const QImage tenInImage = Render({.pattern = Pattern::Gradient10,
                                      .width = 1920,
                                      .height = 1080,
                                      .legend = true,
                                      .format = QImage::Format_RGB30,
                                      .wording = DepthWording::InThisImage});
    const QImage eightToDisplay =
        Render({.pattern = Pattern::Gradient10, .width = 1920, .height = 1080, .legend = true});
    EXPECT_NE(legendOf(tenToDisplay), legendOf(tenInImage));
    EXPECT_NE(legendOf(tenToDisplay), legendOf(eightToDisplay));
    const QImage bare =
        Render({.pattern = Pattern::Gradient10, .width = 1920, .height = 1080, .format = QImage::Format_RGB30});
    EXPECT_EQ(tenToDisplay.copy(0, 0, 1920, 1080 - 64), bare.copy(0, 0, 1920, 1080 - 64));
    EXPECT_EQ(Word(tenToDisplay, 5, 1079), 0xC0000000u) << "the legend's black, widened";
}

TEST(TenBitGradients, WideningAndNarrowingLevels)
{
    EXPECT_EQ(WidenLevel(0), 0u);
    EXPECT_EQ(WidenLevel(128), 514u);
    EXPECT_EQ(WidenLevel(255), 1023u);
    for (std::uint32_t level = 0; level < 256; ++level) {
        // The three channels take different values at each step, so swapped channels would be
        // noticed, and over the loop each channel goes through all 256 levels. Narrowing must undo
        // widening exactly, alpha included.
        const std::uint32_t pixel = 0xFF000000u | level << 16 | (255 - level) << 8 | (level ^ 0x5A);
        EXPECT_EQ(NarrowPixel(WidenPixel(pixel)), pixel) << level;
    }
}
