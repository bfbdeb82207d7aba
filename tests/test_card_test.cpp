#include "render/draw_pattern.h"
#include "tests/support/render_probe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The test card rendered at one pixel per logical unit, probed row by row and column by column.

namespace {

constexpr std::int32_t kTestCard = 1;

constexpr Colour kBlack = RGB(0, 0, 0);
constexpr Colour kWhite = RGB(0xFF, 0xFF, 0xFF);
constexpr Colour kField = RGB(0x7F, 0x7F, 0x7F);
constexpr Colour kWhite75 = RGB(0xBF, 0xBF, 0xBF);
constexpr Colour kYellow75 = RGB(0xBF, 0xBF, 0);
constexpr Colour kRed75 = RGB(0xBF, 0, 0);

constexpr Colour Grey(int level) { return RGB(level, level, level); }

// A stretch of one colour on a row, from begin up to the next run's begin.
struct ColourRun {
    int begin;
    Colour colour;
    friend bool operator==(const ColourRun&, const ColourRun&) = default;
};

std::ostream& operator<<(std::ostream& out, const ColourRun& run)
{
    return out << "{" << run.begin << ", " << run.colour << "}";
}

std::vector<ColourRun> RunsOnRow(const RasterSurface& surface, int y, int from, int to)
{
    std::vector<ColourRun> runs;
    for (int x = from; x < to; x = FirstOtherPixel(surface, y, x, to, surface.PixelAt(x, y)))
        runs.push_back({x, surface.PixelAt(x, y)});
    return runs;
}

// Pixels of a box (right and bottom exclusive) that are not the colour.
int CountOtherPixels(const RasterSurface& surface, int left, int top, int right, int bottom, Colour colour)
{
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            count += surface.PixelAt(x, y) != colour ? 1 : 0;
    return count;
}

class TestCardTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        card_ = RenderPattern(kTestCard).release();
        DumpIfAsked(*card_, "testcard");
    }
    static void TearDownTestSuite()
    {
        delete card_;
        card_ = nullptr;
    }
    static const RasterSurface& Card() { return *card_; }

private:
    static RasterSurface* card_;
};

RasterSurface* TestCardTest::card_ = nullptr;

struct RowCase {
    int y;
    int from, to;
    std::vector<ColourRun> runs;
};

// Each row starts and ends outside the circle's chord, so both ends of the chord are checked.
TEST_F(TestCardTest, CircleRowsEndOnTheChord)
{
    const std::vector<Colour> greySteps = {Grey(0x33), Grey(0x66), Grey(0x99), Grey(0xCC)};
    const std::vector<RowCase> cases = {
        // bottom cap: the first row that draws is red throughout, the chord being narrower
        {2270, 1520, 1680, {{1520, kField}}},
        {2269, 1552, 1648, {{1552, kField}, {1553, kRed75}, {1647, kField}}},
        {2266, 1506, 1694, {{1506, kField}, {1507, kYellow75}, {1510, kRed75}, {1691, kYellow75}, {1693, kField}}},
        // the top row of the grey steps, drawn over the white and black rows below; a grid row,
        // so white outside the chord
        {1820,
         721,
         2479,
         {{721, kWhite},
          {722, kBlack},
          {880, greySteps[0]},
          {1240, greySteps[1]},
          {1600, greySteps[2]},
          {1960, greySteps[3]},
          {2322, kWhite}}},
        // 75 % white blocks, and a strip at the right edge where the chord reaches past 2480; a
        // grid row, so white outside the chord
        {740,
         617,
         2583,
         {{617, kWhite},
          {618, kBlack},
          {740, kWhite75},
          {855, kBlack},
          {990, kWhite75},
          {1105, kBlack},
          {1240, kWhite75},
          {1355, kBlack},
          {1490, kWhite75},
          {1605, kBlack},
          {1740, kWhite75},
          {1855, kBlack},
          {1990, kWhite75},
          {2105, kBlack},
          {2240, kWhite75},
          {2355, kBlack},
          {2481, kWhite75},
          {2582, kWhite}}},
        {566, 2360, 2484, {{2360, kBlack}, {2481, kWhite75}, {2482, kField}}},
        {565, 2360, 2484, {{2360, kBlack}, {2481, kField}}},
        {565, 717, 745, {{717, kField}, {719, kBlack}, {740, kWhite75}}},
        // top cap; row 110 has an empty chord and draws nothing
        {199, 1160, 2040, {{1160, kField}, {1170, kWhite}, {2030, kField}}},
        {111, 1552, 1648, {{1552, kField}, {1553, kWhite}, {1647, kField}}},
        {110, 1520, 1680, {{1520, kField}}},
    };
    for (const RowCase& row : cases)
        EXPECT_EQ(RunsOnRow(Card(), row.y, row.from, row.to), row.runs) << "row " << row.y;
}

struct Probe {
    const char* what;
    int x, y;
    Colour colour;
};

TEST_F(TestCardTest, AreasShowTheirColours)
{
    const std::vector<Probe> probes = {
        {"margin between castellations", 150, 10, kBlack},
        {"top castellation", 300, 10, kWhite},
        {"bottom castellation", 300, 2380, kWhite},
        {"left castellation", 30, 300, kWhite},
        {"right castellation", 3160, 300, kWhite},
        {"top left corner", 30, 10, kWhite},
        {"top right corner, reversed corners", 3160, 10, kWhite},
        {"bottom right corner", 3160, 2380, kWhite},
        {"bottom left corner, reversed corners", 30, 2380, kWhite},
        {"right margin is 69 wide", 3129, 300, kField},
        {"field", 100, 100, kField},
        {"grid line", 250, 100, kWhite},
        {"yellow bar", 800, 900, kYellow75},
        {"cyan bar", 1000, 900, RGB(0, 0xBF, 0xBF)},
        {"green bar", 1400, 900, RGB(0, 0xBF, 0)},
        {"magenta bar", 1800, 900, RGB(0xBF, 0, 0xBF)},
        {"red bar", 2100, 900, kRed75},
        {"blue bar", 2400, 900, RGB(0, 0, 0xBF)},
        {"cyan bar's last 5 units under green", 1242, 900, RGB(0, 0xBF, 0)},
        {"centre box starts at 1514", 1513, 1000, RGB(0, 0xBF, 0)},
        {"centre box", 1514, 1000, kBlack},
        {"centre strip", 700, 1150, kBlack},
        {"black bar in the white", 1150, 450, kBlack},
        {"black bar's last column", 1164, 450, kBlack},
        {"white beside the black bar", 1165, 450, kWhite},
        {"white beside the upper text box", 1239, 300, kWhite},
        {"upper text box", 1240, 300, kBlack},
        {"lower text box", 1060, 1900, kBlack},
        {"white beside the lower text box", 2140, 1900, kWhite},
        {"side block fill", 500, 400, RGB(0x59, 0x8E, 0xA6)},
        {"side block's lighter border", 609, 400, RGB(0x60, 0x98, 0xB0)},
        {"tall block covers the overlap", 425, 400, RGB(0x59, 0xA6, 0x8E)},
        {"olive block", 2850, 400, RGB(0x9E, 0xA6, 0x59)},
        {"rose block", 300, 1500, RGB(0xA6, 0x59, 0x78)},
        {"violet block", 2850, 1500, RGB(0x68, 0x59, 0xA6)},
        {"tan block", 500, 2000, RGB(0xA6, 0x71, 0x59)},
        {"outline over the side blocks", 610, 400, kWhite},
        {"outline's inner corner", 430, 1000, kWhite},
        {"right outline", 2770, 1000, kWhite},
    };
    for (const Probe& probe : probes)
        EXPECT_EQ(Card().PixelAt(probe.x, probe.y), probe.colour) << probe.what;
}

struct GratingCase {
    int screenWidth;
    int band;
    std::vector<int> xs; // the first columns of the band
    std::vector<int> levels;
};

// Rows 1281 to 1640, away from the centre box and the grid lines.
constexpr int kGratingRow = 1500;

TEST(TestCardGratings, BandsStartAtTheirBoundaryColumns)
{
    const std::vector<GratingCase> cases = {
        {800, 1, {700, 702, 704, 706, 708, 710}, {0, 1, 6, 14, 24, 38}},
        {800, 2, {1060, 1062, 1064, 1066, 1068, 1070}, {250, 230, 197, 155, 110, 67}},
        {800, 3, {1420, 1422, 1424, 1426, 1428, 1430}, {97, 36, 3, 7, 47, 111}},
        {800, 4, {1780, 1782, 1784, 1786, 1788, 1790}, {172, 79, 11, 6, 67, 160}},
        {800, 5, {2140, 2142, 2144, 2146, 2148, 2150}, {148, 241, 239, 143, 33, 2}},
        {1024, 1, {700, 701, 703, 704, 706, 707}, {0, 0, 3, 6, 14, 19}},
        // a unit left of the band's edge, so the wave runs from x - L = -1
        {1024, 2, {1059, 1060, 1062}, {254, 250, 230}},
        {1024, 3, {1420, 1421, 1423, 1425}, {97, 64, 15, 0}},
        {1024, 4, {1779, 1781, 1782, 1784}, {213, 125, 79, 11}},
        {1024, 5, {2140, 2142, 2143, 2145}, {148, 241, 254, 199}},
        // the last columns of each band: the boundaries divide by 3199, not 3200
        {1024, 1, {1054, 1056, 1057}, {252, 254, 254}},
        {1024, 2, {1415, 1417, 1418}, {205, 164, 142}},
        {1024, 4, {2135, 2137, 2139}, {1, 22, 100}},
        {1024, 5, {2495, 2496, 2498}, {60, 117, 224}},
    };
    for (const int screenWidth : {800, 1024}) {
        RenderOptions options;
        options.screenWidth = screenWidth;
        const auto card = RenderPattern(kTestCard, options);
        DumpIfAsked(*card, "testcard-" + std::to_string(screenWidth));
        for (const GratingCase& grating : cases) {
            if (grating.screenWidth != screenWidth)
                continue;
            for (std::size_t n = 0; n < grating.xs.size(); ++n)
                EXPECT_EQ(card->PixelAt(grating.xs[n], kGratingRow), Grey(grating.levels[n]))
                    << "screen width " << screenWidth << ", band " << grating.band << ", x " << grating.xs[n];
        }
        // Left of the first column the circle is black; the last column lies at 2498.
        EXPECT_EQ(card->PixelAt(699, kGratingRow), kBlack);
        EXPECT_NE(card->PixelAt(2498, kGratingRow), kBlack) << screenWidth;
        EXPECT_EQ(card->PixelAt(2499, kGratingRow), kBlack) << screenWidth;
    }
}

TEST(TestCardGratings, StepTwoLeavesEveryOtherUnitToTheField)
{
    RenderOptions options;
    options.screenWidth = 800;
    const auto card = RenderPattern(kTestCard, options);
    EXPECT_EQ(card->PixelAt(701, kGratingRow), kBlack); // black beside the gratings reaches 709
    EXPECT_EQ(card->PixelAt(711, kGratingRow), kField);
    EXPECT_EQ(card->PixelAt(2489, kGratingRow), kField);
}

TEST(TestCardGratings, ColumnsRunFromRow1640UpToTheCentreStrip)
{
    const auto card = RenderPattern(kTestCard);
    // x 1060 is column 678 on a 1024-pixel screen, level 250.
    EXPECT_EQ(card->PixelAt(1060, 1280), kBlack);
    EXPECT_EQ(FirstOtherPixelInColumn(*card, 1060, 1281, 1700, Grey(250)), 1641);
}

struct CrossCase {
    std::uint8_t thickLines;
    int armLeft, armRight;         // first and last white unit of row 1190
    int armTop, armBottom;         // of column 1600
    int lineLeft, lineRight;       // the vertical arm's width
    int tickBottom;                // last white unit of the tick at x 610
    int outlineLeft, outlineRight; // the outline's width around x 610, at y 400
};

TEST(TestCardCentre, CrossTicksAndOutlineFollowTheLinePen)
{
    const std::vector<CrossCase> cases = {
        // thin arms overlap around the centre and reach 920 and 1460
        {0, 520, 2680, 920, 1460, 1600, 1600, 1280, 610, 610},
        // thick arms stop 4 short of the box's edges; their square ends fill the gap up to 920
        // and down to 1459, the box's bottom row staying black
        {1, 516, 2683, 920, 1459, 1596, 1603, 1279, 606, 613},
    };
    for (const CrossCase& cross : cases) {
        RenderOptions options;
        options.thickLines = cross.thickLines;
        const auto card = RenderPattern(kTestCard, options);
        const std::string thick = cross.thickLines ? "thick" : "thin";
        DumpIfAsked(*card, "testcard-" + thick);

        EXPECT_NE(card->PixelAt(cross.armLeft - 1, 1190), kWhite) << thick;
        EXPECT_EQ(FirstOtherPixel(*card, 1190, cross.armLeft, 2700, kWhite), cross.armRight + 1) << thick;

        EXPECT_NE(card->PixelAt(1600, cross.armTop - 1), kWhite) << thick;
        EXPECT_EQ(FirstOtherPixelInColumn(*card, 1600, cross.armTop, 1500, kWhite), cross.armBottom + 1) << thick;
        EXPECT_EQ(card->PixelAt(1600, 1460), cross.thickLines ? kBlack : kWhite) << thick;
        EXPECT_EQ(RunsOnRow(*card, 1000, 1590, 1610),
                  (std::vector<ColourRun>{{1590, kBlack}, {cross.lineLeft, kWhite}, {cross.lineRight + 1, kBlack}}))
            << thick;

        // ticks from 1100 (thin) or 1104 less the square end (thick) down through the arm
        EXPECT_NE(card->PixelAt(610, 1099), kWhite) << thick;
        EXPECT_EQ(FirstOtherPixelInColumn(*card, 610, 1100, 1300, kWhite), cross.tickBottom + 1) << thick;
        // twelve ticks, 610 to 2590, and the vertical arm between them
        int whiteRuns = 0;
        for (const ColourRun& run : RunsOnRow(*card, 1150, 520, 2680))
            whiteRuns += run.colour == kWhite ? 1 : 0;
        EXPECT_EQ(whiteRuns, 13) << thick;
        EXPECT_EQ(card->PixelAt(2590, 1150), kWhite) << thick;

        EXPECT_EQ(RunsOnRow(*card, 400, 600, 620).size(), cross.thickLines ? 3u : 4u) << thick;
        EXPECT_EQ(FirstOtherPixel(*card, 400, cross.outlineLeft, 620, kWhite), cross.outlineRight + 1) << thick;

        // the grid lines run through the margin, 8 units wide when thick
        EXPECT_EQ(card->PixelAt(248, 10), cross.thickLines ? kWhite : kBlack) << thick;
    }
}

TEST(TestCardMasks, OnlyBlueKeepsTheBlueLevels)
{
    RenderOptions options;
    options.redMask = 0;
    options.greenMask = 0;
    const auto card = RenderPattern(kTestCard, options);
    DumpIfAsked(*card, "testcard-blue");
    const std::vector<Probe> probes = {
        {"field", 100, 100, RGB(0, 0, 0x7F)},        {"yellow bar", 800, 900, kBlack},
        {"cyan bar", 1000, 900, RGB(0, 0, 0xBF)},    {"green bar", 1400, 900, kBlack},
        {"magenta bar", 1800, 900, RGB(0, 0, 0xBF)}, {"red bar", 2100, 900, kBlack},
        {"blue bar", 2400, 900, RGB(0, 0, 0xBF)},    {"grating", 1060, kGratingRow, RGB(0, 0, 250)},
        {"side block", 500, 400, RGB(0, 0, 0xA6)},   {"castellation", 300, 10, RGB(0, 0, 0xFF)},
    };
    for (const Probe& probe : probes)
        EXPECT_EQ(card->PixelAt(probe.x, probe.y), probe.colour) << probe.what;
    EXPECT_EQ(card->TextColour(), RGB(0, 0, 0xFF));
    EXPECT_EQ(card->BkColour(), kBlack);
}

TEST(TestCardMasks, AllChannelsOffLeaveTheWholeCanvasBlack)
{
    RenderOptions options;
    options.redMask = 0x100; // only the low 8 bits count
    options.greenMask = 0;
    options.blueMask = 0;
    options.thickLines = 1;
    const auto card = RenderPattern(kTestCard, options);
    EXPECT_EQ(CountOtherPixels(*card, 0, 0, card->Width(), card->Height(), kBlack), 0);
}

// The text boxes: the black of the circle rows around each text's cell.
constexpr int kUpperBox[4] = {1240, 201, 1960, 381};
constexpr int kLowerBox[4] = {1060, 1821, 2140, 2001};

int TextPixels(const RasterSurface& card, const int (&box)[4])
{
    return CountOtherPixels(card, box[0], box[1], box[2], box[3], kBlack);
}

TEST(TestCardTexts, DrawnOnlyWhenTextOnIsExactlyOne)
{
    for (const std::uint8_t textOn : {0, 1, 2, 255}) {
        RenderOptions options;
        options.textOn = textOn;
        const auto card = RenderPattern(kTestCard, options);
        const bool shown = textOn == 1;
        EXPECT_EQ(TextPixels(*card, kUpperBox) > 0, shown) << int{textOn};
        EXPECT_EQ(TextPixels(*card, kLowerBox) > 0, shown) << int{textOn};
        // the colours are set whether or not the texts are drawn
        EXPECT_EQ(card->TextColour(), kWhite) << int{textOn};
        EXPECT_EQ(card->BkColour(), kBlack) << int{textOn};
    }
}

// Each text is exactly what TextOut draws at its point in fontText, white on black, and lies in
// its black box.
TEST(TestCardTexts, SitInTheirBoxesAtTheirPoints)
{
    RenderOptions options;
    options.text1 = "Calvorin";
    options.text2 = "\xA9Sollumar";
    const auto card = RenderPattern(kTestCard, options);

    RasterSurface reference(3199, 2399);
    MapCanvas(reference, false);
    reference.Fill(kBlack);
    const GdiObject font = reference.CreateFont({.height = 155, .faceName = "Arial"});
    const GdiObject systemFont = reference.SelectObject(font);
    reference.SetTextColor(kWhite);
    reference.SetBkColor(kBlack);
    reference.TextOut(1270, 215, options.text1);
    reference.TextOut(1090, 1835, options.text2);
    reference.SelectObject(systemFont);
    reference.DeleteObject(font);

    for (const auto* box : {&kUpperBox, &kLowerBox}) {
        ASSERT_GT(TextPixels(reference, *box), 0);
        int differences = 0;
        for (int y = (*box)[1]; y < (*box)[3]; ++y)
            for (int x = (*box)[0]; x < (*box)[2]; ++x)
                differences += card->PixelAt(x, y) != reference.PixelAt(x, y) ? 1 : 0;
        EXPECT_EQ(differences, 0) << "box at y " << (*box)[1];
    }
}

TEST(TestCardTexts, UseEveryByteOfTheText)
{
    RenderOptions shortText;
    shortText.text1 = "Cal";
    RenderOptions withNul;
    withNul.text1 = std::string("Cal\0vorin", 9);
    const auto shortCard = RenderPattern(kTestCard, shortText);
    const auto nulCard = RenderPattern(kTestCard, withNul);
    EXPECT_GT(TextPixels(*nulCard, kUpperBox), TextPixels(*shortCard, kUpperBox));
}

TEST(TestCardTexts, OnlyRedDrawsRedText)
{
    RenderOptions options;
    options.greenMask = 0;
    options.blueMask = 0;
    const auto card = RenderPattern(kTestCard, options);
    const Colour red = RGB(0xFF, 0, 0);
    EXPECT_EQ(card->TextColour(), red);
    EXPECT_GT(CountOtherPixels(*card, kUpperBox[0], kUpperBox[1], kUpperBox[2], kUpperBox[3], kBlack), 0);
    int coloured = 0;
    for (int y = kUpperBox[1]; y < kUpperBox[3]; ++y)
        for (int x = kUpperBox[0]; x < kUpperBox[2]; ++x) {
            const Colour pixel = card->PixelAt(x, y);
            coloured += pixel.green != 0 || pixel.blue != 0 ? 1 : 0;
        }
    EXPECT_EQ(coloured, 0);
}

// Every pen, brush and font the card makes is gone when DrawPattern returns, and none was
// deleted while selected; the surface has its own objects back.
TEST(TestCardObjects, APaintLeavesNothingBehind)
{
    for (const std::uint8_t thickLines : {0, 1}) {
        RasterSurface surface(3199, 2399);
        surface.SetScreenSize(1024, 768);
        MapCanvas(surface, false);
        const GdiObject pen = surface.SelectedPen(), brush = surface.SelectedBrush(), font = surface.SelectedFont();
        PatternRequest request;
        request.surface = &surface;
        request.pattern = kTestCard;
        request.thickLines = thickLines;
        request.text1 = "Calvorin";
        DrawPattern(request);
        EXPECT_EQ(surface.LiveObjectCount(), 0);
        EXPECT_EQ(surface.RefusedDeletionCount(), 0);
        EXPECT_EQ(surface.SelectedPen(), pen);
        EXPECT_EQ(surface.SelectedBrush(), brush);
        EXPECT_EQ(surface.SelectedFont(), font);
        // 55 pens and brushes, the font, and one pen per grating column: 1600 - 448 columns
        EXPECT_EQ(surface.CreationCount(), 56 + 1152);
    }
}

// A grating pen that cannot be made loses its column, not the paint: the column keeps what lay
// beneath it, and everything after it is drawn.
TEST(TestCardObjects, AFailedGratingPenSkipsItsColumn)
{
    RasterSurface surface(3199, 2399);
    surface.SetScreenSize(1024, 768);
    MapCanvas(surface, false);
    // 55 pens and brushes and the font come first, then band 1's 230 columns; the next is the
    // first column of band 2, at x 1059.
    surface.FailCreation(56 + 230 + 1);
    PatternRequest request;
    request.surface = &surface;
    request.pattern = kTestCard;
    request.text1 = "Calvorin";
    DrawPattern(request);
    EXPECT_EQ(surface.PixelAt(1059, kGratingRow), kField);
    EXPECT_EQ(surface.PixelAt(1060, kGratingRow), Grey(250));
    EXPECT_EQ(surface.PixelAt(500, 400), RGB(0x59, 0x8E, 0xA6)); // side blocks still drawn
    EXPECT_GT(TextPixels(surface, kUpperBox), 0);                // and the texts
    EXPECT_EQ(surface.LiveObjectCount(), 0);
    EXPECT_EQ(surface.RefusedDeletionCount(), 0);
}

} // namespace
