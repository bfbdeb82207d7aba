#include "render/panel/panel_tests.h"

#include "render/broadcast/broadcast_patterns.h"
#include "render/panel/panel_context.h"
#include "render/pattern_catalogue.h"

#include <QCoreApplication>
#include <QImage>

#include <string>

namespace {

// The row of a test drawn in device pixels, or nullptr.
const PatternInfo* FindPanelTest(std::int32_t pattern)
{
    const PatternInfo* row = FindPatternRow(pattern);
    return row && row->drawPanel ? row : nullptr;
}

// "Gradients (10-bit) · 10 bits to the display": in the title, which the legend keeps when it
// cuts its hint short.
std::string TitleWithDepth(const PatternInfo& test, PixelFormat format, DepthWording wording)
{
    const bool ten = format == PixelFormat::Rgb30, here = wording == DepthWording::InThisImage;
    const char* depth = ten ? (here ? QT_TRANSLATE_NOOP("PanelTests", "%1 \u00b7 10 bits in this image")
                                    : QT_TRANSLATE_NOOP("PanelTests", "%1 \u00b7 10 bits to the display"))
                            : (here ? QT_TRANSLATE_NOOP("PanelTests", "%1 \u00b7 8 bits in this image")
                                    : QT_TRANSLATE_NOOP("PanelTests", "%1 \u00b7 8 bits to the display"));
    return QCoreApplication::translate("PanelTests", depth)
        .arg(QCoreApplication::translate("Pattern", test.title.data()))
        .toStdString();
}

// Narrower than 1024 pixels, neighbouring columns cannot show every ten-bit level.
const char* TenBitHint(const PatternInfo& test, const PixelBuffer& target)
{
    return target.width < 1024
               ? QT_TRANSLATE_NOOP("Pattern", "Under 1024 px levels are skipped; smoother upper halves: 10 bits")
               : test.hint;
}

} // namespace

bool IsPanelTest(std::int32_t pattern) { return FindPanelTest(pattern) != nullptr; }

bool DrawPanelTest(const PanelRequest& request, const PixelBuffer& target)
{
    const PatternInfo* test = FindPanelTest(request.pattern);
    if (!test || target.IsEmpty())
        return false;
    // A test without a ten-bit form draws its 8-bit pixels into a ten-bit buffer, widened after.
    const bool widen = target.format == PixelFormat::Rgb30 && !test->tenBit;
    PixelBuffer drawn = target;
    if (widen)
        drawn.format = PixelFormat::Rgb32;
    // The tests that move draw a legend of their own, with no room for the warning.
    const std::string warning =
        request.monitorScaler && test->hint ? MonitorScalerLine(*request.monitorScaler).toStdString() : std::string();
    const char* warningLine = warning.empty() ? nullptr : warning.c_str();
    const PanelContext context{
        drawn,           ChannelMasks::FromRequest(request.redMask, request.greenMask, request.blueMask),
        request.pattern, request.motion,
        request.legend,  request.range,
        request.choices, request.legend && warningLine};
    test->drawPanel(context);
    // The broadcast bars' codes depend on the range, so their legend names it; the ten-bit
    // gradients' legend says how many bits its picture carries.
    if (request.legend && test->hint && test->family == PatternFamily::Broadcast)
        DrawLegend(drawn, TitleWithRange(test->title.data(), request.range).c_str(), test->hint, warningLine);
    else if (request.legend && test->hint && test->number == Pattern::Overscan)
        DrawLegend(drawn, OverscanTitle(test->title, drawn.width, drawn.height).c_str(), test->hint, warningLine);
    else if (request.legend && test->hint && test->tenBit)
        DrawLegend(drawn, TitleWithDepth(*test, drawn.format, request.depthWording).c_str(), TenBitHint(*test, drawn),
                   warningLine);
    else if (request.legend && test->hint)
        DrawLegend(drawn, test->title.data(), test->hint, warningLine);
    else if (request.legend && test->family == PatternFamily::Motion)
        DrawMotionLegend(drawn, request.pattern, request.motion, request.choices.motionSpeed);
    if (widen)
        WidenToRgb30(drawn);
    return true;
}

bool DrawPanelTest(const PanelRequest& request, QImage& image) { return DrawPanelTest(request, PixelBufferOf(image)); }
