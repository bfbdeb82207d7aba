/*
 * Renders the colour bar patterns to a raster surface and compares them pixel by pixel with
 * hand-written rectangles. Layouts() holds the expected regions for each pattern, once with all
 * channels on and once with green off, and the tests switch channels through the masks in
 * RenderOptions. ExpectRegions takes one image of the surface and reports the first wrong pixel of
 * each region. The last test uses a small view instead, where it measures the bars' edges rather
 * than expecting exact positions.
 */
#include "tests/support/render_probe.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Left and top are inside the region, right and bottom are just past it, so neighbours share a
// coordinate without overlapping.
struct Region {
    int left, top, right, bottom;
    Colour colour;
};

// The first pixel of the region that is not its colour, as "x, y", or "" when all are.
std::string FirstMismatch(const QImage& image, const Region& region)
{
    const QRgb expected = qRgb(region.colour.red, region.colour.green, region.colour.blue);
    for (int y = region.top; y < region.bottom; ++y) {
        // Reading a row as QRgb needs an image of 32 bits per pixel. The comparison covers the
        // alpha byte too, which qRgb sets to 0xFF.
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = region.left; x < region.right; ++x)
            if (row[x] != expected)
                return std::to_string(x) + ", " + std::to_string(y);
    }
    return {};
}

void ExpectRegions(const RasterSurface& surface, const std::vector<Region>& regions, const std::string& name)
{
    const QImage image = surface.Image();
    for (const Region& region : regions)
        EXPECT_EQ(FirstMismatch(image, region), "")
            << name << ": region " << region.left << ", " << region.top << ", " << region.right << ", " << region.bottom
            << " should be " << region.colour;
}

void ExpectNothingLeftOver(const RasterSurface& surface)
{
    EXPECT_EQ(surface.LiveObjectCount(), 0);
    EXPECT_EQ(surface.RefusedDeletionCount(), 0);
}

const Colour kWhite = RGB(0xFF, 0xFF, 0xFF);
const Colour kBlack = RGB(0, 0, 0);
const Colour kMagentaFull = RGB(0xFF, 0, 0xFF);
// The 75 % colours use 0xBF, which is 191: three quarters of 255, rounded down.
const Colour kYellow75 = RGB(0xBF, 0xBF, 0);
const Colour kCyan75 = RGB(0, 0xBF, 0xBF);
const Colour kGreen75 = RGB(0, 0xBF, 0);
const Colour kMagenta75 = RGB(0xBF, 0, 0xBF);
const Colour kRed75 = RGB(0xBF, 0, 0);
const Colour kBlue75 = RGB(0, 0, 0xBF);
const Colour kGrey75 = RGB(0xBF, 0xBF, 0xBF);

// Each layout as the regions that tile the canvas, with the colours all channels on and with
// green off. Tiling the canvas also proves that no background is left anywhere.
struct Layout {
    const char* name;
    int pattern;
    std::vector<Region> allOn;
    std::vector<Region> greenOff;
};

// Bars firstBar to 7 of the common column grid, the black one ending at the canvas edge.
std::vector<Region> Bars(int top, int bottom, const std::vector<Colour>& colours, int firstBar = 0)
{
    std::vector<Region> regions;
    for (int i = firstBar; i < 8; ++i)
        regions.push_back({400 * i, top, i == 7 ? 3199 : 400 * (i + 1), bottom, colours[i]});
    return regions;
}

std::vector<Region> Join(std::vector<Region> a, const std::vector<Region>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<Colour> kBars75 = {kWhite, kYellow75, kCyan75, kGreen75, kMagenta75, kRed75, kBlue75, kBlack};
// Without green: white turns magenta, yellow turns red, cyan turns blue and green turns black.
const std::vector<Colour> kBars75GreenOff = {kMagentaFull, kRed75, kBlue75, kBlack,
                                             kMagenta75,   kRed75, kBlue75, kBlack};

std::vector<Layout> Layouts()
{
    // In pattern 10 the white bar keeps the full height, the grey strip covers the top 400 rows
    // beside it, and bars 1 to 7 fill the rest. The red half of pattern 4 has no green in it, so
    // it is the same in both lists.
    return {
        {"colour bars 75", 3, Bars(0, 2399, kBars75), Bars(0, 2399, kBars75GreenOff)},
        {"colour bars over red", 4, Join(Bars(0, 1200, kBars75), {{0, 1200, 3199, 2399, kRed75}}),
         Join(Bars(0, 1200, kBars75GreenOff), {{0, 1200, 3199, 2399, kRed75}})},
        {"colour bars with grey strip", 10,
         Join({{0, 0, 400, 2399, kWhite}, {400, 0, 3199, 400, kGrey75}}, Bars(400, 2399, kBars75, 1)),
         Join({{0, 0, 400, 2399, kMagentaFull}, {400, 0, 3199, 400, kMagenta75}}, Bars(400, 2399, kBars75GreenOff, 1))},
        {"colour bars 100", 11,
         Bars(0, 2399,
              {kWhite, RGB(0xFF, 0xFF, 0), RGB(0, 0xFF, 0xFF), RGB(0, 0xFF, 0), RGB(0xFF, 0, 0xFF), RGB(0xFF, 0, 0),
               RGB(0, 0, 0xFF), kBlack}),
         Bars(0, 2399,
              {kMagentaFull, RGB(0xFF, 0, 0), RGB(0, 0, 0xFF), kBlack, RGB(0xFF, 0, 0xFF), RGB(0xFF, 0, 0),
               RGB(0, 0, 0xFF), kBlack})},
    };
}

TEST(ColourBars, EveryLayoutTilesTheCanvasWithItsBars)
{
    for (const Layout& layout : Layouts()) {
        const auto surface = RenderPattern(layout.pattern);
        DumpIfAsked(*surface, layout.name);
        ExpectRegions(*surface, layout.allOn, layout.name);
        ExpectNothingLeftOver(*surface);
    }
}

TEST(ColourBars, GreenOffLeavesRedAndBlueOfEveryBar)
{
    RenderOptions options;
    options.greenMask = 0;
    for (const Layout& layout : Layouts()) {
        const auto surface = RenderPattern(layout.pattern, options);
        ExpectRegions(*surface, layout.greenOff, std::string(layout.name) + ", green off");
        ExpectNothingLeftOver(*surface);
    }
}

TEST(ColourBars, AllChannelsOffIsEntirelyBlack)
{
    RenderOptions options;
    options.redMask = options.greenMask = options.blueMask = 0;
    for (const Layout& layout : Layouts()) {
        const auto surface = RenderPattern(layout.pattern, options);
        ExpectRegions(*surface, {{0, 0, 3199, 2399, kBlack}}, std::string(layout.name) + ", all off");
    }
}

TEST(ColourBars, RedOffBlackensTheLowerHalfOfTheRedLayout)
{
    RenderOptions options;
    options.redMask = 0;
    const auto surface = RenderPattern(4, options);
    // These regions are samples that overlap, not a tiling. The red bar is number 5, from 2000 to
    // 2400, and must be black at full height; the white bar loses its red and turns cyan.
    ExpectRegions(*surface,
                  {{2000, 0, 2400, 2399, kBlack}, {0, 1200, 3199, 2399, kBlack}, {0, 0, 400, 1200, RGB(0, 0xFF, 0xFF)}},
                  "colour bars over red, red off");
    ExpectNothingLeftOver(*surface);
}

// On a small view the bars still come out equally wide to within a pixel and meet without gaps.
TEST(ColourBars, ScaledBarsAreEquallyWide)
{
    RenderOptions options;
    options.width = 640;
    options.height = 480;
    const auto surface = RenderPattern(3, options);
    // Collects each x where the colour changes along the middle row, with the view's two sides
    // added. Eight bars give nine edges; a gap between two bars would add another. The ideal width
    // is 640 / 8 = 80, give or take one pixel.
    std::vector<int> edges{0};
    for (int x = 1; x < 640; ++x)
        if (surface->PixelAt(x, 240) != surface->PixelAt(x - 1, 240))
            edges.push_back(x);
    edges.push_back(640);
    ASSERT_EQ(edges.size(), 9u);
    for (std::size_t i = 1; i < edges.size(); ++i) {
        EXPECT_GE(edges[i] - edges[i - 1], 79) << "bar " << i - 1;
        EXPECT_LE(edges[i] - edges[i - 1], 81) << "bar " << i - 1;
    }
    // A result of 480, the end of the searched range, means that the last column is black from top
    // to bottom.
    EXPECT_EQ(FirstOtherPixelInColumn(*surface, 639, 0, 480, kBlack), 480);
}

} // namespace
