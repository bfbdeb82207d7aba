#include "render/panel/panel_tests.h"

#include "render/broadcast/broadcast_patterns.h"
#include "render/panel/panel_context.h"
#include "render/pattern_table.h"

#include <QImage>

#include <array>
#include <string>

namespace {

struct PanelTest {
    std::int32_t pattern;
    void (*draw)(const PanelContext&);
    const char* hint; // what to look for: the legend's second line, before ". A hides this"
    bool namesRange = false; // the legend's title says which range the codes are of
};

constexpr const char* kSolidHint = "Look for dots of another colour: stuck or dead pixels";
constexpr const char* kGreyHint = "Look for clouds, bright corners or a tint: it should be even";

// clang-format off
constexpr std::array<PanelTest, 27> kPanelTests = {{
    {101, DrawSolidField, "Look for dark or coloured dots: dead or stuck pixels"},
    {102, DrawSolidField, "Look for lit dots and light bleeding in at the edges"},
    {103, DrawSolidField, kSolidHint},
    {104, DrawSolidField, kSolidHint},
    {105, DrawSolidField, kSolidHint},
    {106, DrawSolidField, kSolidHint},
    {107, DrawSolidField, kSolidHint},
    {108, DrawSolidField, kSolidHint},
    {109, DrawSolidField, kGreyHint},
    {110, DrawSolidField, kGreyHint},
    {111, DrawSolidField, kGreyHint},
    {112, DrawSolidField, kGreyHint},
    {113, DrawSolidField, kGreyHint},
    {114, DrawLevelSteps, "All steps should show; up to 16 all black: limited range"},
    {115, DrawLevelSteps, "All steps should show; 235 and up all white: limited range"},
    {116, DrawGammaBands, "From afar, the square that melts into its lines is the gamma"},
    {117, DrawGradientBands, "The ramps should be smooth, without bands or steps"},
    {118, DrawCheckerboard, "Look for flicker, shimmer or grey mush"},
    {119, DrawVerticalStripes, "Sharp lines, no grey mush or moire: one pixel per pixel"},
    {120, DrawHorizontalStripes, "Sharp lines, no grey mush, moire or flicker"},
    {121, DrawPixelGrid, "Every edge line must show; a missing one means cropping"},
    {122, DrawSharpnessText, "The smallest text should be sharp, without coloured fringes"},
    {131, DrawMotionBars, nullptr},   // the tests that move have a legend of their own
    {132, DrawFrameCounter, nullptr},
    {141, DrawSmpteHdBars, kSmpteHdBarsHint, true},
    {142, DrawEbuBars75, kEbuBarsHint, true},
    {143, DrawEbuBars100, kEbuBarsHint, true},
}};
// clang-format on

const PanelTest* FindPanelTest(std::int32_t pattern)
{
    for (const PanelTest& test : kPanelTests)
        if (test.pattern == pattern)
            return &test;
    return nullptr;
}

} // namespace

bool IsPanelTest(std::int32_t pattern) { return FindPanelTest(pattern) != nullptr; }

bool DrawPanelTest(const PanelRequest& request, const PixelBuffer& target)
{
    const PanelTest* test = FindPanelTest(request.pattern);
    if (!test || target.IsEmpty())
        return false;
    const PanelContext context{target, ChannelMasks::FromRequest(request.redMask, request.greenMask, request.blueMask),
                               request.pattern, request.motion, request.legend, request.range};
    test->draw(context);
    if (request.legend && test->namesRange)
        DrawLegend(target, TitleWithRange(PatternTitle(request.pattern), request.range).c_str(), test->hint);
    else if (request.legend && test->hint)
        DrawLegend(target, PatternTitle(request.pattern), test->hint);
    else if (request.legend)
        DrawMotionLegend(target, request.pattern, request.motion);
    return true;
}

bool DrawPanelTest(const PanelRequest& request, QImage& image) { return DrawPanelTest(request, PixelBufferOf(image)); }
