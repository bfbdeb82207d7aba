#include "render/panel/panel_context.h"
#include "render/panel/panel_tests.h"
#include "render/pattern_catalogue.h"
#include "render/text_hinting.h"

#include <QFont>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

// Chroma 4:4:4, inversion, sub-pixel layout, overscan and black uniformity against models written
// from their definitions, pixel by pixel.

namespace {

constexpr std::uint32_t kUndrawn = 0xFF123456; // none of these tests draws it

struct Masks {
    int red, green, blue;
};
constexpr Masks kAllOn{255, 255, 255};

struct Picture {
    int width, height;
    std::vector<std::uint32_t> pixels;
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

Picture Draw(std::int32_t pattern, int width, int height, bool texts, Masks masks = kAllOn)
{
    Picture picture{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, kUndrawn)};
    PanelRequest request;
    request.pattern = pattern;
    request.redMask = masks.red;
    request.greenMask = masks.green;
    request.blueMask = masks.blue;
    request.legend = texts;
    EXPECT_TRUE(DrawPanelTest(request, PixelBuffer{picture.pixels.data(), width, height, width}));
    return picture;
}

std::uint32_t Rgb(int red, int green, int blue, Masks masks = kAllOn)
{
    return 0xFF000000u | static_cast<std::uint32_t>(red & masks.red) << 16 |
           static_cast<std::uint32_t>(green & masks.green) << 8 | static_cast<std::uint32_t>(blue & masks.blue);
}

// floor(length * k / n), and the part of n whose span holds a position.
int Floor(std::int64_t numerator, std::int64_t denominator)
{
    return static_cast<int>(numerator >= 0 ? numerator / denominator : -((-numerator + denominator - 1) / denominator));
}
int PartHolding(int position, int n, int length)
{
    int k = 0;
    while (position >= Floor(static_cast<std::int64_t>(length) * (k + 1), n))
        ++k;
    return k;
}

// What a model says of a pixel: its colour, and for the chroma test's text lines a second colour
// the glyphs may also take.
struct Expected {
    std::uint32_t colour;
    std::uint32_t orInk = 0;
};

struct Pair {
    int a[3], b[3];
};
constexpr Pair kChromaPairs[7] = {
    {{255, 255, 255}, {0, 0, 0}}, {{255, 0, 0}, {0, 0, 255}},   {{255, 0, 0}, {0, 255, 0}},  {{0, 255, 0}, {0, 0, 255}},
    {{255, 0, 255}, {0, 255, 0}}, {{255, 255, 0}, {0, 0, 255}}, {{0, 255, 255}, {255, 0, 0}}};

// The line height of the chroma test's text at a pixel size: Liberation Sans without
// anti-aliasing, hinted as all the renderer's text.
int MeasureChromaLine(int size)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(size);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(kRendererHinting);
    const QFontMetrics metrics(font);
    return metrics.ascent() + metrics.descent();
}
// Measured once: the model asks for every pixel.
int ChromaLineHeight(int size)
{
    static const std::vector<int> heights = [] {
        std::vector<int> measured(17);
        for (int s = 10; s <= 16; ++s)
            measured[s] = MeasureChromaLine(s);
        return measured;
    }();
    return heights[size];
}

// The rows a band's text line may ink, [first, last); empty where no size fits.
std::pair<int, int> ChromaTextRows(int top, int bottom)
{
    for (int size = 16; size >= 10; --size) {
        const int line = ChromaLineHeight(size);
        if (line <= bottom - top - 4) {
            const int lineTop = top + (bottom - top - line) / 2;
            return {std::max(lineTop, top + 2), std::min(lineTop + line, bottom - 2)};
        }
    }
    return {top, top};
}

Expected Chroma(int x, int y, int w, int h, Masks m)
{
    const int half = h / 2;
    const auto colour = [&](const int(&c)[3]) { return Rgb(c[0], c[1], c[2], m); };
    if (y < half) {
        const int j = PartHolding(y, 7, half);
        const auto [first, last] =
            ChromaTextRows(Floor(std::int64_t{half} * j, 7), Floor(std::int64_t{half} * (j + 1), 7));
        const bool inLine = y >= first && y < last;
        return {colour(kChromaPairs[j].b), inLine ? colour(kChromaPairs[j].a) : 0};
    }
    const Pair& pair = kChromaPairs[PartHolding(x, 7, w)];
    const bool columns = y < half + (h - half) / 2;
    return {colour((columns ? x : y) % 2 == 0 ? pair.a : pair.b)};
}

Expected Inversion(int x, int y, int w, int h, Masks m)
{
    const int c = PartHolding(x, 3, w), r = PartHolding(y, 2, h);
    const int l = 159;
    bool lit = false;
    switch (r * 3 + c) {
    case 0:
    case 1:
        lit = (x + y) % 2 == 0;
        break;
    case 2:
        lit = x % 2 == 0;
        break;
    case 3:
        lit = y % 2 == 0;
        break;
    case 4:
        lit = (x / 2 + y) % 2 == 0;
        break;
    default:
        lit = (x + y / 2) % 2 == 0;
    }
    if (r * 3 + c == 1)
        return {lit ? Rgb(l, 0, l, m) : Rgb(0, l, 0, m)};
    return {lit ? Rgb(l, l, l, m) : Rgb(0, 0, 0, m)};
}

Expected SubpixelLayout(int x, int y, int w, int h, Masks m)
{
    const int s = std::min(w, h) / 3, x0 = (w - s) / 2, y0 = (h - s) / 2;
    if (x < x0 || x >= x0 + s || y < y0 || y >= y0 + s)
        return {Rgb(0, 0, 0, m)};
    return {((x - x0) / 4 + (y - y0) / 4) % 2 == 0 ? Rgb(255, 0, 0, m) : Rgb(0, 255, 255, m)};
}

Expected Overscan(int x, int y, int w, int h, Masks m)
{
    std::uint32_t colour = Rgb(0, 0, 0, m);
    if (x == 0 || y == 0 || x == w - 1 || y == h - 1)
        colour = Rgb(255, 255, 255, m);
    const int frames[5][3] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255}, {255, 0, 255}};
    for (int k = 1; k <= 5; ++k) {
        const int dx = Floor(std::int64_t{w} * k + 50, 100), dy = Floor(std::int64_t{h} * k + 50, 100);
        const bool inside = x >= dx && x <= w - 1 - dx && y >= dy && y <= h - 1 - dy;
        if (inside && (x == dx || x == w - 1 - dx || y == dy || y == h - 1 - dy))
            colour = Rgb(frames[k - 1][0], frames[k - 1][1], frames[k - 1][2], m);
    }
    const std::int64_t r = std::min(w, h) * 35LL / 100, dx = 2LL * x - (w - 1), dy = 2LL * y - (h - 1);
    if ((2 * r - 1) * (2 * r - 1) <= dx * dx + dy * dy && dx * dx + dy * dy < (2 * r + 1) * (2 * r + 1))
        colour = Rgb(255, 255, 255, m);
    const int n = std::min(w, h) / 40;
    if ((y == h / 2 && x >= w / 2 - n && x <= w / 2 + n) || (x == w / 2 && y >= h / 2 - n && y <= h / 2 + n))
        colour = Rgb(255, 255, 255, m);
    return {colour};
}

Expected BlackUniformity(int x, int y, int w, int h, Masks m)
{
    const int t = std::max(1, Floor(2LL * h + 108, 216)); // round(h / 108)
    const int barTop = Floor(h - t, 2), barLeft = Floor(w - t, 2);
    const bool across = x >= w / 2 - w / 8 && x < w / 2 + w / 8 && y >= barTop && y < barTop + t;
    const bool down = x >= barLeft && x < barLeft + t && y >= h / 2 - h / 8 && y < h / 2 + h / 8;
    return {across || down ? Rgb(255, 255, 255, m) : Rgb(0, 0, 0, m)};
}

struct Model {
    std::int32_t pattern;
    Expected (*at)(int x, int y, int w, int h, Masks m);
};
constexpr Model kModels[] = {{Pattern::Chroma444, Chroma},
                             {Pattern::Inversion, Inversion},
                             {Pattern::SubpixelLayout, SubpixelLayout},
                             {Pattern::Overscan, Overscan},
                             {Pattern::BlackUniformity, BlackUniformity}};

struct Size {
    int width, height;
};
constexpr Size kAwkwardSizes[] = {{1920, 1080}, {1366, 768}, {3001, 1689}, {37, 23}, {7, 3}, {1, 1}};

std::string Name(std::int32_t pattern, Size size, Masks m = kAllOn)
{
    return std::to_string(pattern) + " at " + std::to_string(size.width) + "x" + std::to_string(size.height) +
           " masks " + std::to_string(m.red) + "," + std::to_string(m.green) + "," + std::to_string(m.blue);
}

} // namespace

// With the texts off each picture is its model, pixel for pixel: in the chroma test's text lines
// a pixel is the band's ink or its ground, nothing else.
TEST(StillTests, EveryPixelFollowsTheModelAtAwkwardSizesAndMasks)
{
    const Masks masks[] = {kAllOn, {255, 0, 255}, {0, 255, 0}, {0, 0, 0}};
    for (const Model& model : kModels)
        for (const Size size : kAwkwardSizes)
            for (const Masks m : masks) {
                const Picture picture = Draw(model.pattern, size.width, size.height, false, m);
                int wrong = 0;
                for (int y = 0; y < size.height && wrong < 3; ++y)
                    for (int x = 0; x < size.width && wrong < 3; ++x) {
                        const Expected expected = model.at(x, y, size.width, size.height, m);
                        const std::uint32_t pixel = picture.At(x, y);
                        if (pixel != expected.colour && (expected.orInk == 0 || pixel != expected.orInk)) {
                            ++wrong;
                            ADD_FAILURE() << Name(model.pattern, size, m) << ": pixel (" << x << ", " << y << ") is "
                                          << std::hex << pixel << ", not " << expected.colour;
                        }
                    }
            }
}

// Every band that takes a line of text has ink in it, with the texts off too: the line belongs to
// the test. A band too low for the smallest size is plain (checked above).
TEST(StillTests, EveryChromaBandThatFitsTextHasAnInkedLine)
{
    for (const Size size : {Size{1920, 1080}, Size{1366, 768}, Size{3001, 1689}, Size{800, 300}}) {
        const Picture picture = Draw(Pattern::Chroma444, size.width, size.height, false);
        const int half = size.height / 2;
        for (int j = 0; j < 7; ++j) {
            const int top = Floor(std::int64_t{half} * j, 7), bottom = Floor(std::int64_t{half} * (j + 1), 7);
            const auto [first, last] = ChromaTextRows(top, bottom);
            ASSERT_LT(first, last) << Name(Pattern::Chroma444, size) << ": band " << j << " takes no text";
            const std::uint32_t ink = Rgb(kChromaPairs[j].a[0], kChromaPairs[j].a[1], kChromaPairs[j].a[2]);
            int inked = 0;
            for (int y = first; y < last; ++y)
                for (int x = 0; x < size.width; ++x)
                    inked += picture.At(x, y) == ink ? 1 : 0;
            // A line of text covers more than a tenth of its box's pixels.
            EXPECT_GT(inked, (last - first) * size.width / 20) << Name(Pattern::Chroma444, size) << ", band " << j;
            // Repeated to the right edge: the last tenth of the width holds ink too.
            bool inkAtTheEnd = false;
            for (int y = first; y < last && !inkAtTheEnd; ++y)
                for (int x = size.width * 9 / 10; x < size.width && !inkAtTheEnd; ++x)
                    inkAtTheEnd = picture.At(x, y) == ink;
            EXPECT_TRUE(inkAtTheEnd) << Name(Pattern::Chroma444, size) << ", band " << j;
        }
    }
    EXPECT_EQ(ChromaTextRows(0, 14).first, 0) << "a band of 14 rows is too low for 10-pixel text";
}

// With the texts on, only the legend and the names are added: the inversion boxes' names in
// their top left corners, the frames' percentages just inside theirs. Each name is there.
TEST(StillTests, TextsAddOnlyTheLegendAndTheNames)
{
    struct Area {
        int left, top, right, bottom;
        bool Holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    };
    const int w = 1920, h = 1080;
    const Area legend{0, h - 64, w * 60 / 100, h};
    std::vector<Area> inversionNames, frameNames;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            inversionNames.push_back({w * c / 3, h * r / 2, w * c / 3 + 160, h * r / 2 + 32});
    for (int k = 1; k <= 5; ++k) {
        const int dx = (w * k + 50) / 100, dy = (h * k + 50) / 100;
        frameNames.push_back({dx + 1, dy + 1, dx + 40, dy + (h * (k + 1) + 50) / 100 - (h * k + 50) / 100});
    }
    struct Case {
        std::int32_t pattern;
        std::vector<Area> names;
    };
    const Case cases[] = {{Pattern::Chroma444, {}},
                          {Pattern::Inversion, inversionNames},
                          {Pattern::SubpixelLayout, {}},
                          {Pattern::Overscan, frameNames},
                          {Pattern::BlackUniformity, {}}};
    for (const Case& c : cases) {
        // Blue off leaves every frame a colour of its own.
        const Picture with = Draw(c.pattern, w, h, true, {255, 255, 0});
        const Picture without = Draw(c.pattern, w, h, false, {255, 255, 0});
        std::vector<int> changedInName(c.names.size(), 0);
        int legendChanged = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (with.At(x, y) == without.At(x, y))
                    continue;
                if (legend.Holds(x, y)) {
                    ++legendChanged;
                    continue;
                }
                bool named = false;
                for (std::size_t i = 0; i < c.names.size(); ++i)
                    if (c.names[i].Holds(x, y)) {
                        ++changedInName[i];
                        named = true;
                    }
                ASSERT_TRUE(named) << c.pattern << ": texts on changed (" << x << ", " << y << ")";
            }
        EXPECT_GT(legendChanged, 0) << c.pattern;
        for (std::size_t i = 0; i < c.names.size(); ++i)
            EXPECT_GT(changedInName[i], 0) << c.pattern << ": name " << i << " missing";
    }
    // The frames' names take their frame's colour, masked like it: red off, the 1 % name is gone.
    const Picture redOff = Draw(Pattern::Overscan, w, h, true, {0, 255, 255});
    const Picture redOn = Draw(Pattern::Overscan, w, h, true);
    bool redName = false;
    for (int y = frameNames[0].top; y < frameNames[0].bottom; ++y)
        for (int x = frameNames[0].left; x < frameNames[0].right; ++x) {
            redName = redName || redOn.At(x, y) == Rgb(255, 0, 0);
            ASSERT_EQ(redOff.At(x, y), Rgb(0, 0, 0)) << "(" << x << ", " << y << ")";
        }
    EXPECT_TRUE(redName);
}

// Too small a picture takes no names: each name fits its box or is left out.
TEST(StillTests, NamesThatDoNotFitAreLeftOut)
{
    for (const std::int32_t pattern : {Pattern::Inversion, Pattern::Overscan})
        for (const Size size : {Size{120, 40}, Size{37, 23}}) {
            const Picture with = Draw(pattern, size.width, size.height, true);
            const Picture without = Draw(pattern, size.width, size.height, false);
            EXPECT_EQ(with.pixels, without.pixels) << Name(pattern, size);
        }
}

TEST(StillTests, OverscanLegendGivesTheSizeAndItsShape)
{
    struct Case {
        int width, height;
        const char* title;
    };
    const Case cases[] = {
        {1920, 1080, "Overscan and aspect \u00b7 1920\u00d71080, 16:9"},
        {1366, 768, "Overscan and aspect \u00b7 1366\u00d7768, 683:384"},
        {1280, 1024, "Overscan and aspect \u00b7 1280\u00d71024, 5:4"},
        {3001, 1689, "Overscan and aspect \u00b7 3001\u00d71689, 3001:1689"},
        {1, 1, "Overscan and aspect \u00b7 1\u00d71, 1:1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OverscanTitle("Overscan and aspect", c.width, c.height), c.title);
}

// In number order right after the ten-bit gradients, in the Tests menu's group and the Page cycle.
TEST(StillTests, CatalogueRowsFollowTheTenBitGradients)
{
    const std::int32_t numbers[] = {124, 125, 126, 127, 128};
    const char* names[] = {"chroma-444", "inversion", "subpixel-layout", "overscan", "black-uniformity"};
    const auto cycle = PageCycle();
    const auto after = std::find(cycle.begin(), cycle.end(), Pattern::Gradient10);
    ASSERT_NE(after, cycle.end());
    for (int i = 0; i < 5; ++i) {
        const PatternInfo* row = FindPattern(numbers[i]);
        ASSERT_NE(row, nullptr) << numbers[i];
        EXPECT_EQ(row->name, names[i]);
        EXPECT_EQ(row->group, PatternGroup::Tests);
        EXPECT_EQ(ParsePatternArgument(names[i]), numbers[i]);
        ASSERT_LT(after + 1 + i, cycle.end());
        EXPECT_EQ(after[1 + i], numbers[i]);
    }
}
