#include "render/panel/panel_tests.h"

#include "render/broadcast/broadcast_patterns.h"
#include "render/panel/panel_context.h"
#include "render/pattern_catalogue.h"

#include <QImage>

#include <string>

namespace {

// The row of a test drawn in device pixels, or nullptr.
const PatternInfo* FindPanelTest(std::int32_t pattern)
{
    const PatternInfo* row = FindPatternRow(pattern);
    return row && row->drawPanel ? row : nullptr;
}

} // namespace

bool IsPanelTest(std::int32_t pattern) { return FindPanelTest(pattern) != nullptr; }

bool DrawPanelTest(const PanelRequest& request, const PixelBuffer& target)
{
    const PatternInfo* test = FindPanelTest(request.pattern);
    if (!test || target.IsEmpty())
        return false;
    const PanelContext context{
        target,          ChannelMasks::FromRequest(request.redMask, request.greenMask, request.blueMask),
        request.pattern, request.motion,
        request.legend,  request.range};
    test->drawPanel(context);
    // The broadcast bars' codes depend on the range, so their legend names it.
    if (request.legend && test->hint && test->family == PatternFamily::Broadcast)
        DrawLegend(target, TitleWithRange(test->title.data(), request.range).c_str(), test->hint);
    else if (request.legend && test->hint)
        DrawLegend(target, test->title.data(), test->hint);
    else if (request.legend)
        DrawMotionLegend(target, request.pattern, request.motion);
    return true;
}

bool DrawPanelTest(const PanelRequest& request, QImage& image) { return DrawPanelTest(request, PixelBufferOf(image)); }
