#pragma once

#include "render/broadcast/broadcast_patterns.h"
#include "render/panel/panel_context.h"
#include "render/patterns.h"

#include <QtGlobal>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// Every pattern the program can draw, one row each: the one place a pattern's number is written.
// The draw dispatch, the Tests menu, the Page cycle, the F keys, calvorin-render's list and the
// benchmark's cases are all read from the rows below, so a new pattern is one row here and its
// draw function.

// Pattern numbers as the settings file stores them. 8 has no pattern; neither has any number
// missing from the catalogue, which can only come from a settings file or the command line and
// is kept as it is.
namespace Pattern {
enum : std::int32_t {
    Testcard = 1,
    Grid = 2,
    Colorbar75 = 3,
    ColorbarRed = 4,
    GridCircle = 5,
    Saw = 6,
    Sweep = 7,
    BwBar = 9,
    ColorbarGray = 10,
    Colorbar100 = 11,
    White = 101,
    Black = 102,
    Red = 103,
    Green = 104,
    Blue = 105,
    Cyan = 106,
    Magenta = 107,
    Yellow = 108,
    Grey5 = 109,
    Grey10 = 110,
    Grey25 = 111,
    Grey50 = 112,
    Grey75 = 113,
    BlackLevel = 114,
    WhiteLevel = 115,
    Gamma = 116,
    Gradient = 117,
    Gradient10 = 123,
    Checkerboard = 118,
    StripesVertical = 119,
    StripesHorizontal = 120,
    PixelGrid = 121,
    Text = 122,
    Chroma444 = 124,
    Inversion = 125,
    SubpixelLayout = 126,
    Overscan = 127,
    BlackUniformity = 128,
    MotionBars = 131,
    FrameCounter = 132,
    CustomColour = 133,
    WhiteWindow = 134,
    SmpteHdBars = 141,
    EbuBars75 = 142,
    EbuBars100 = 143,
};
} // namespace Pattern

// How a pattern is drawn. Classic patterns are drawn on the 3199 x 2399 canvas through the
// drawing surface; every other family is drawn in device pixels over the whole buffer.
enum class PatternFamily : std::uint8_t {
    Classic,
    Panel,     // still tests in the monitor's own pixels
    Motion,    // tests that move, one step per frame the display shows
    Broadcast, // reference bars of video work at the codes of the chosen range, in device pixels
};

// Where a pattern's item sits among the menus, as a plain group; the app decides which menu each
// group is. The groups come in this order in the menus, and the items of one group in number
// order (unless a row says to follow another).
enum class PatternGroup : std::uint8_t {
    None, // no derived menu item: the classic patterns have the View menu's own rows
    SolidColour,
    Uniformity,
    Tests,
    Motion,
    Broadcast,
};

struct PatternInfo {
    std::int32_t number;
    std::string_view name;  // what the command line accepts
    std::string_view title; // what the menus and the legend show (without "&")
    PatternFamily family;
    void (*drawClassic)(PatternContext&) = nullptr;   // the classic family only
    void (*drawPanel)(const PanelContext&) = nullptr; // every other family
    const char* hint = nullptr; // the legend's second line; nullptr: the test draws a legend of its own
    PatternGroup group = PatternGroup::None;
    const char* prompt = nullptr; // the status bar's text for its menu item
    int functionKey = 0;          // 1 to 9 for F1 to F9; 0: none
    bool inCycle = true;          // Page Down and Page Up reach it
    bool needsHighColour = false; // skipped by keys and greyed in menus on a 16- or 256-colour display
    // In its group's menu, the item follows this pattern's item rather than coming in number
    // order; 0: number order.
    std::int32_t menuAfter = 0;
    // Draws ten bits a channel into an Rgb30 buffer; every other pattern is drawn in 8 bits there
    // and widened.
    bool tenBit = false;
};

namespace pattern_catalogue_detail {

using F = PatternFamily;
using G = PatternGroup;
constexpr const char* kSolidHint =
    QT_TRANSLATE_NOOP("Pattern", "Look for dots of another colour: stuck or dead pixels");
constexpr const char* kGreyHint =
    QT_TRANSLATE_NOOP("Pattern", "Look for clouds, bright corners or a tint: it should be even");
constexpr const char* kStuckPrompt = "dots of another colour are stuck subpixels";
constexpr const char* kTenBitGradientHint =
    QT_TRANSLATE_NOOP("Pattern", "Upper halves smoother than the lower ones: 10 bits reach the panel");

constexpr PatternInfo Classic(std::int32_t number, std::string_view name, std::string_view title,
                              void (*draw)(PatternContext&), int functionKey, bool needsHighColour = false)
{
    return {.number = number,
            .name = name,
            .title = title,
            .family = F::Classic,
            .drawClassic = draw,
            .functionKey = functionKey,
            .needsHighColour = needsHighColour};
}

// A test drawn in device pixels, with its item in its group's menu.
constexpr PatternInfo InDevicePixels(F family, std::int32_t number, std::string_view name, std::string_view title,
                                     void (*draw)(const PanelContext&), const char* hint, G group, const char* prompt)
{
    return {.number = number,
            .name = name,
            .title = title,
            .family = family,
            .drawPanel = draw,
            .hint = hint,
            .group = group,
            .prompt = prompt};
}

constexpr PatternInfo Panel(std::int32_t number, std::string_view name, std::string_view title,
                            void (*draw)(const PanelContext&), const char* hint, G group, const char* prompt)
{
    return InDevicePixels(F::Panel, number, name, title, draw, hint, group, prompt);
}

// A panel test whose levels are finer than 8 bits: it has no meaning on a palette display, and
// follows another row in its menu.
constexpr PatternInfo TenBitPanel(std::int32_t number, std::string_view name, std::string_view title,
                                  void (*draw)(const PanelContext&), const char* hint, G group, const char* prompt,
                                  std::int32_t menuAfter)
{
    PatternInfo row = InDevicePixels(F::Panel, number, name, title, draw, hint, group, prompt);
    row.needsHighColour = true;
    row.menuAfter = menuAfter;
    row.tenBit = true;
    return row;
}

constexpr PatternInfo Moving(std::int32_t number, std::string_view name, std::string_view title,
                             void (*draw)(const PanelContext&), const char* prompt)
{
    return InDevicePixels(F::Motion, number, name, title, draw, nullptr, G::Motion, prompt);
}

constexpr PatternInfo Broadcast(std::int32_t number, std::string_view name, std::string_view title,
                                void (*draw)(const PanelContext&), const char* hint, const char* prompt)
{
    return InDevicePixels(F::Broadcast, number, name, title, draw, hint, G::Broadcast, prompt);
}

} // namespace pattern_catalogue_detail

// The catalogue in number order.
// clang-format off
inline constexpr std::array kPatternTable = [] {
    using namespace pattern_catalogue_detail;
    namespace P = Pattern;
    return std::array{
        Classic(P::Testcard,     "testcard",      QT_TRANSLATE_NOOP("Pattern", "Testcard"),            DrawTestCard,         3),
        Classic(P::Grid,         "grid",          QT_TRANSLATE_NOOP("Pattern", "Grid"),                DrawGrid,             1),
        Classic(P::Colorbar75,   "colorbar75",    QT_TRANSLATE_NOOP("Pattern", "Colorbar 75%"),        DrawColourBars75,     4),
        Classic(P::ColorbarRed,  "colorbar-red",  QT_TRANSLATE_NOOP("Pattern", "Colorbar + red 75%"),  DrawColourBarsRed75,  7),
        Classic(P::GridCircle,   "grid-circle",   QT_TRANSLATE_NOOP("Pattern", "Grid + circle"),       DrawGridCircle,       2),
        // The Saw's 256 grey levels need more than a palette display offers.
        Classic(P::Saw,          "saw",           QT_TRANSLATE_NOOP("Pattern", "Saw"),                 DrawSaw,              8, true),
        Classic(P::Sweep,        "sweep",         QT_TRANSLATE_NOOP("Pattern", "Sweep"),               DrawSweep,            0),
        Classic(P::BwBar,        "bw-bar",        QT_TRANSLATE_NOOP("Pattern", "B&W Bar"),             DrawBwBar,            9),
        Classic(P::ColorbarGray, "colorbar-gray", QT_TRANSLATE_NOOP("Pattern", "Colorbar + gray 75%"), DrawColourBarsGray75, 6),
        Classic(P::Colorbar100,  "colorbar100",   QT_TRANSLATE_NOOP("Pattern", "Colorbar 100%"),       DrawColourBars100,    5),
        // The panel tests, drawn in the monitor's own pixels.
        Panel(P::White,   "white",   QT_TRANSLATE_NOOP("Pattern", "White"),   DrawSolidField, QT_TRANSLATE_NOOP("Pattern", "Look for dark or coloured dots: dead or stuck pixels"), G::SolidColour, QT_TRANSLATE_NOOP("Pattern", "Every pixel white; dark dots are dead pixels")),
        Panel(P::Black,   "black",   QT_TRANSLATE_NOOP("Pattern", "Black"),   DrawSolidField, QT_TRANSLATE_NOOP("Pattern", "Look for lit dots and light bleeding in at the edges"), G::SolidColour, QT_TRANSLATE_NOOP("Pattern", "Every pixel black; lit dots are stuck pixels")),
        Panel(P::Red,     "red",     QT_TRANSLATE_NOOP("Pattern", "Red"),     DrawSolidField, kSolidHint, G::SolidColour, QT_TRANSLATE_NOOP("Pattern", "Every pixel red; dots of another colour are stuck subpixels")),
        Panel(P::Green,   "green",   QT_TRANSLATE_NOOP("Pattern", "Green"),   DrawSolidField, kSolidHint, G::SolidColour, QT_TRANSLATE_NOOP("Pattern", "Every pixel green; dots of another colour are stuck subpixels")),
        Panel(P::Blue,    "blue",    QT_TRANSLATE_NOOP("Pattern", "Blue"),    DrawSolidField, kSolidHint, G::SolidColour, QT_TRANSLATE_NOOP("Pattern", "Every pixel blue; dots of another colour are stuck subpixels")),
        Panel(P::Cyan,    "cyan",    QT_TRANSLATE_NOOP("Pattern", "Cyan"),    DrawSolidField, kSolidHint, G::SolidColour, QT_TRANSLATE_NOOP("Pattern", "Every pixel cyan; dots of another colour are stuck subpixels")),
        Panel(P::Magenta, "magenta", QT_TRANSLATE_NOOP("Pattern", "Magenta"), DrawSolidField, kSolidHint, G::SolidColour, QT_TRANSLATE_NOOP("Pattern", "Every pixel magenta; dots of another colour are stuck subpixels")),
        Panel(P::Yellow,  "yellow",  QT_TRANSLATE_NOOP("Pattern", "Yellow"),  DrawSolidField, kSolidHint, G::SolidColour, QT_TRANSLATE_NOOP("Pattern", "Every pixel yellow; dots of another colour are stuck subpixels")),
        Panel(P::Grey5,   "grey-5",  QT_TRANSLATE_NOOP("Pattern", "Grey 5%"),  DrawSolidField, kGreyHint, G::Uniformity, QT_TRANSLATE_NOOP("Pattern", "Dark grey field for backlight bleed and clouding")),
        Panel(P::Grey10,  "grey-10", QT_TRANSLATE_NOOP("Pattern", "Grey 10%"), DrawSolidField, kGreyHint, G::Uniformity, QT_TRANSLATE_NOOP("Pattern", "Dark grey field for backlight bleed and clouding")),
        Panel(P::Grey25,  "grey-25", QT_TRANSLATE_NOOP("Pattern", "Grey 25%"), DrawSolidField, kGreyHint, G::Uniformity, QT_TRANSLATE_NOOP("Pattern", "Grey field for clouding and tint")),
        Panel(P::Grey50,  "grey-50", QT_TRANSLATE_NOOP("Pattern", "Grey 50%"), DrawSolidField, kGreyHint, G::Uniformity, QT_TRANSLATE_NOOP("Pattern", "Mid grey field for uniformity and tint")),
        Panel(P::Grey75,  "grey-75", QT_TRANSLATE_NOOP("Pattern", "Grey 75%"), DrawSolidField, kGreyHint, G::Uniformity, QT_TRANSLATE_NOOP("Pattern", "Light grey field for uniformity and tint")),
        Panel(P::BlackLevel,        "black-level",        QT_TRANSLATE_NOOP("Pattern", "Black level"),        DrawLevelSteps,        QT_TRANSLATE_NOOP("Pattern", "All steps should show; up to 16 all black: limited range"),     G::Tests, QT_TRANSLATE_NOOP("Pattern", "Steps just above black; missing steps mean crushed blacks")),
        Panel(P::WhiteLevel,        "white-level",        QT_TRANSLATE_NOOP("Pattern", "White level"),        DrawLevelSteps,        QT_TRANSLATE_NOOP("Pattern", "All steps should show; 235 and up all white: limited range"),   G::Tests, QT_TRANSLATE_NOOP("Pattern", "Steps just below white; missing steps mean clipped whites")),
        Panel(P::Gamma,             "gamma",              QT_TRANSLATE_NOOP("Pattern", "Gamma"),              DrawGammaBands,        QT_TRANSLATE_NOOP("Pattern", "From afar, the square that melts into its lines is the gamma"), G::Tests, QT_TRANSLATE_NOOP("Pattern", "Squares against line patterns show the display's gamma")),
        Panel(P::Gradient,          "gradient",           QT_TRANSLATE_NOOP("Pattern", "Gradients"),          DrawGradientBands,     QT_TRANSLATE_NOOP("Pattern", "The ramps should be smooth, without bands or steps"),           G::Tests, QT_TRANSLATE_NOOP("Pattern", "Grey, red, green and blue ramps show banding")),
        Panel(P::Checkerboard,      "checkerboard",       QT_TRANSLATE_NOOP("Pattern", "Checkerboard"),       DrawCheckerboard,      QT_TRANSLATE_NOOP("Pattern", "Look for shimmer or grey mush; Inversion shows flicker"),        G::Tests, QT_TRANSLATE_NOOP("Pattern", "Single pixel checkerboard shows flicker and scaling")),
        Panel(P::StripesVertical,   "stripes-vertical",   QT_TRANSLATE_NOOP("Pattern", "Vertical stripes"),   DrawVerticalStripes,   QT_TRANSLATE_NOOP("Pattern", "Sharp lines, no grey mush or moire: one pixel per pixel"),      G::Tests, QT_TRANSLATE_NOOP("Pattern", "Single pixel columns show scaling and phase errors")),
        Panel(P::StripesHorizontal, "stripes-horizontal", QT_TRANSLATE_NOOP("Pattern", "Horizontal stripes"), DrawHorizontalStripes, QT_TRANSLATE_NOOP("Pattern", "Sharp lines, no grey mush, moire or flicker"),                  G::Tests, QT_TRANSLATE_NOOP("Pattern", "Single pixel rows show scaling and flicker")),
        Panel(P::PixelGrid,         "pixel-grid",         QT_TRANSLATE_NOOP("Pattern", "Pixel grid"),         DrawPixelGrid,         QT_TRANSLATE_NOOP("Pattern", "Every edge line must show; a missing one means cropping"),      G::Tests, QT_TRANSLATE_NOOP("Pattern", "A grid to the last pixel shows cropping and overscan")),
        Panel(P::Text,              "text",               QT_TRANSLATE_NOOP("Pattern", "Text"),               DrawSharpnessText,     QT_TRANSLATE_NOOP("Pattern", "The smallest text should be sharp, without coloured fringes"),  G::Tests, QT_TRANSLATE_NOOP("Pattern", "Small text shows sharpness and scaling blur")),
        // The upper half of each band in ten bits, the lower in eight: alike, 8 bits somewhere.
        TenBitPanel(P::Gradient10, "gradient-10", QT_TRANSLATE_NOOP("Pattern", "Gradients (10-bit)"), DrawTenBitGradientBands, kTenBitGradientHint, G::Tests, QT_TRANSLATE_NOOP("Pattern", "Ramps in 10 bits above 8-bit ones; smoother upper halves mean 10 bits reach the panel"), P::Gradient),
        // What reviewers check beyond the panel itself: the signal's colour resolution, the
        // inversion scheme, the sub-pixel order, cropping and aspect, blooming.
        Panel(P::Chroma444,       "chroma-444",       QT_TRANSLATE_NOOP("Pattern", "Chroma 4:4:4"),        DrawChroma444,       QT_TRANSLATE_NOOP("Pattern", "Coloured pairs should stay as sharp as white on black"), G::Tests, QT_TRANSLATE_NOOP("Pattern", "Coloured text and stripes blur where colour arrives at less than full resolution")),
        Panel(P::Inversion,       "inversion",        QT_TRANSLATE_NOOP("Pattern", "Inversion"),           DrawInversion,       QT_TRANSLATE_NOOP("Pattern", "A box that flickers, shimmers or crawls matches the panel's inversion"), G::Tests, QT_TRANSLATE_NOOP("Pattern", "Six dot patterns; the one that flickers is the panel's inversion scheme")),
        Panel(P::SubpixelLayout,  "subpixel-layout",  QT_TRANSLATE_NOOP("Pattern", "Sub-pixel layout"),    DrawSubpixelLayout,  QT_TRANSLATE_NOOP("Pattern", "A thin dark line on the right edge of red cells means RGB, on their left edge BGR; on their lower or upper edge a vertical layout; none, a panel without stripes"), G::Tests, QT_TRANSLATE_NOOP("Pattern", "Red and cyan cells show the order of the panel's sub-pixels")),
        Panel(P::Overscan,        "overscan",         QT_TRANSLATE_NOOP("Pattern", "Overscan and aspect"), DrawOverscan,        QT_TRANSLATE_NOOP("Pattern", "The first frame you see whole gives the overscan"), G::Tests, QT_TRANSLATE_NOOP("Pattern", "Frames 1 to 5 % in from the edges and a circle show cropping and the aspect kept")),
        Panel(P::BlackUniformity, "black-uniformity", QT_TRANSLATE_NOOP("Pattern", "Black uniformity"),    DrawBlackUniformity, QT_TRANSLATE_NOOP("Pattern", "In a dark room, look for clouds, bright corners and a glow around the cross"), G::Tests, QT_TRANSLATE_NOOP("Pattern", "Black with a small white cross shows clouding and the glow around bright objects")),
        // Tests that move, one step per frame the display shows; their legend is their own.
        Moving(P::MotionBars,   "motion-bars",   QT_TRANSLATE_NOOP("Pattern", "Motion bars"),   DrawMotionBars,   QT_TRANSLATE_NOOP("Pattern", "Squares moving 4, 8 and 16 pixels a frame show blur, ghosting and skipped frames")),
        Moving(P::FrameCounter, "frame-counter", QT_TRANSLATE_NOOP("Pattern", "Frame counter"), DrawFrameCounter, QT_TRANSLATE_NOOP("Pattern", "A part lit in turn each frame; a photograph shows skipped and repeated frames")),
        // Tests the user steers with keys of their own; their legend names the values and keys.
        Panel(P::CustomColour, "custom-colour", QT_TRANSLATE_NOOP("Pattern", "Custom colour"), DrawCustomColour, nullptr, G::Tests, QT_TRANSLATE_NOOP("Pattern", "Any colour, as a field or a window: arrows change it, Enter takes a code")),
        Panel(P::WhiteWindow,  "white-window",  QT_TRANSLATE_NOOP("Pattern", "White window"),  DrawWhiteWindow,  nullptr, G::Tests, QT_TRANSLATE_NOOP("Pattern", "A white window over a chosen share of the screen, for brightness and blooming")),
        // The reference bars of video work, drawn at the codes of the range Options > Video levels
        // or --range chooses; their legend names the range.
        Broadcast(P::SmpteHdBars, "smpte-hd-bars", QT_TRANSLATE_NOOP("Pattern", "SMPTE HD bars"), DrawSmpteHdBars, kSmpteHdBarsHint, QT_TRANSLATE_NOOP("Pattern", "HD colour bars with a ramp and black-level stripes, at the chosen video levels")),
        Broadcast(P::EbuBars75,   "ebu-bars-75",   QT_TRANSLATE_NOOP("Pattern", "EBU bars 75%"),  DrawEbuBars75,   kEbuBarsHint,     QT_TRANSLATE_NOOP("Pattern", "Eight bars, the colours at 75 %, at the chosen video levels")),
        Broadcast(P::EbuBars100,  "ebu-bars-100",  QT_TRANSLATE_NOOP("Pattern", "EBU bars 100%"), DrawEbuBars100,  kEbuBarsHint,     QT_TRANSLATE_NOOP("Pattern", "Eight bars, the colours at 100 %, at the chosen video levels")),
    };
}();
// clang-format on

namespace pattern_catalogue_detail {

constexpr bool NumbersSortedAndUnique()
{
    for (std::size_t i = 1; i < kPatternTable.size(); ++i)
        if (kPatternTable[i - 1].number >= kPatternTable[i].number)
            return false;
    return true;
}

constexpr bool NamesUnique()
{
    for (std::size_t i = 0; i < kPatternTable.size(); ++i)
        for (std::size_t j = i + 1; j < kPatternTable.size(); ++j)
            if (kPatternTable[i].name == kPatternTable[j].name)
                return false;
    return true;
}

constexpr bool FunctionKeysUnique()
{
    for (std::size_t i = 0; i < kPatternTable.size(); ++i)
        for (std::size_t j = i + 1; j < kPatternTable.size(); ++j)
            if (kPatternTable[i].functionKey != 0 && kPatternTable[i].functionKey == kPatternTable[j].functionKey)
                return false;
    return true;
}

// Each row draws with the function of its family.
constexpr bool DrawFunctionsMatchFamilies()
{
    for (const PatternInfo& row : kPatternTable) {
        const bool classic = row.family == PatternFamily::Classic;
        if (classic ? (row.drawClassic == nullptr || row.drawPanel != nullptr)
                    : (row.drawPanel == nullptr || row.drawClassic != nullptr))
            return false;
    }
    return true;
}

// A menu item has its prompt, and a row's predecessor in its menu is in the same group.
constexpr bool RowsComplete()
{
    for (const PatternInfo& row : kPatternTable) {
        if (row.number <= 0 || row.name.empty() || row.title.empty())
            return false;
        if ((row.group != PatternGroup::None) != (row.prompt != nullptr))
            return false;
        if (row.functionKey < 0 || row.functionKey > 9)
            return false;
        if (row.menuAfter != 0) {
            bool found = false;
            for (const PatternInfo& other : kPatternTable)
                found = found || (other.number == row.menuAfter && other.group == row.group);
            if (!found)
                return false;
        }
    }
    return true;
}

} // namespace pattern_catalogue_detail

static_assert(pattern_catalogue_detail::NumbersSortedAndUnique(), "pattern numbers must be unique and ascending");
static_assert(pattern_catalogue_detail::NamesUnique(), "pattern names must be unique");
static_assert(pattern_catalogue_detail::FunctionKeysUnique(), "an F key selects one pattern");
static_assert(pattern_catalogue_detail::RowsComplete(), "a pattern row is missing its prompt or menu neighbour");
// GCC's nonnull-attribute sanitizer makes the address of a function defined elsewhere no constant,
// so the sanitizer build leaves this check to the ordinary build.
#ifndef CALVORIN_SANITIZE
static_assert(pattern_catalogue_detail::DrawFunctionsMatchFamilies(), "a pattern row is missing its draw function");
#endif

// The index of a pattern number's row, kPatternTable.size() for a number that is not in the
// catalogue. Tables built at compile time go through the index: a sanitizer build cannot compare
// a row's address with null in a constant expression.
constexpr std::size_t FindPatternIndex(std::int32_t number)
{
    for (std::size_t i = 0; i < kPatternTable.size(); ++i)
        if (kPatternTable[i].number == number)
            return i;
    return kPatternTable.size();
}

// The row of a pattern number; nullptr for a number that is not in the catalogue.
constexpr const PatternInfo* FindPatternRow(std::int32_t number)
{
    const std::size_t index = FindPatternIndex(number);
    return index < kPatternTable.size() ? &kPatternTable[index] : nullptr;
}

// A pattern's title as a C string; nullptr for a number that is not in the catalogue.
constexpr const char* PatternTitle(std::int32_t number)
{
    const std::size_t index = FindPatternIndex(number);
    // every title is a whole string literal
    return index < kPatternTable.size() ? kPatternTable[index].title.data() : nullptr;
}

// A pattern's command-line name; empty for a number that is not in the catalogue.
constexpr std::string_view PatternName(std::int32_t number)
{
    const std::size_t index = FindPatternIndex(number);
    return index < kPatternTable.size() ? kPatternTable[index].name : std::string_view();
}

// The number of rows in a group, and their indices in the catalogue in menu order.
constexpr std::size_t GroupSize(PatternGroup group)
{
    std::size_t count = 0;
    for (const PatternInfo& row : kPatternTable)
        count += row.group == group ? 1 : 0;
    return count;
}

// Writes the indices of a group's rows of `table` to `order` in menu order, and returns how many
// there are (no more than order holds): number order, with each row that follows another moved in
// right behind it, or to the end when that row is not in the menu.
constexpr std::size_t MenuOrderOf(std::span<const PatternInfo> table, PatternGroup group, std::span<std::size_t> order)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < table.size() && count < order.size(); ++i)
        if (table[i].group == group && table[i].menuAfter == 0)
            order[count++] = i;
    for (std::size_t i = 0; i < table.size() && count < order.size(); ++i) {
        if (table[i].group != group || table[i].menuAfter == 0)
            continue;
        std::size_t after = 0;
        while (after < count && table[order[after]].number != table[i].menuAfter)
            ++after;
        const std::size_t at = after < count ? after + 1 : count; // behind it, or last
        for (std::size_t k = count; k > at; --k)
            order[k] = order[k - 1];
        order[at] = i;
        ++count;
    }
    return count;
}

// The catalogue's rows of a group, as indices in menu order.
template <PatternGroup group> constexpr std::array<std::size_t, GroupSize(group)> GroupInMenuOrder()
{
    std::array<std::size_t, GroupSize(group)> order{};
    MenuOrderOf(kPatternTable, group, order);
    return order;
}

std::span<const PatternInfo> AllPatterns();

// The entry for a pattern number, or nullptr for a number that draws nothing.
const PatternInfo* FindPattern(std::int32_t number);

// Questions about a number, false for one that is not in the catalogue.
bool IsClassicPattern(std::int32_t number); // drawn on the mapped canvas
bool IsMotionTest(std::int32_t number);     // moves, one step per frame shown
bool NeedsHighColour(std::int32_t number);  // not offered on a 16- or 256-colour display
bool HasTenBitForm(std::int32_t number);    // draws ten bits a channel into an Rgb30 buffer

// The patterns Page Down steps through, in order: those with an F key in the order of their keys,
// then the others of the cycle in number order.
std::span<const std::int32_t> PageCycle();

// The pattern an F key (1 to 9) selects; nullopt for a key that selects none.
std::optional<std::int32_t> PatternForFunctionKey(int key);

// A name from the catalogue, or a whole number in decimal; nullopt for anything else. A number
// need not be in the catalogue: like the settings file, the command line may ask for one that
// draws nothing.
std::optional<std::int32_t> ParsePatternArgument(std::string_view text);
