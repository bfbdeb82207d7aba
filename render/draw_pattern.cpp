#include "render/draw_pattern.h"

#include "render/pattern_catalogue.h"
#include "render/patterns.h"

#include <utility>

namespace {

using PatternFunction = void (*)(PatternContext&);

// 8, and every number of no classic pattern, draws nothing.
PatternFunction PatternFor(std::int32_t number)
{
    const PatternInfo* row = FindPatternRow(number);
    return row ? row->drawClassic : nullptr;
}

} // namespace

void DrawPattern(PatternRequest request)
{
    if (request.surface == nullptr)
        return;
    DrawingSurface& surface = *request.surface;

    const ColumnSampling sampling = ColumnSampling::ForScreenWidth(surface.GetSystemMetrics(SM_CXSCREEN));
    const ChannelMasks masks = ChannelMasks::FromRequest(request.redMask, request.greenMask, request.blueMask);

    ColourSet colours;
    if (!colours.Create(surface, masks))
        return; // a resource error: the paint ends without drawing

    // A pattern that draws before selecting anything of its own draws black on black.
    const GdiObject keptPen = surface.SelectObject(colours.penBlack);
    const GdiObject keptBrush = surface.SelectObject(colours.brushBlack);

    PatternContext context{surface, colours, request, sampling, masks};
    if (const PatternFunction draw = PatternFor(request.pattern))
        draw(context);

    surface.SelectObject(keptBrush);
    surface.SelectObject(keptPen);
    if (context.fontSelected)
        surface.SelectObject(context.fontReplaced);

    colours.Delete(surface);
    // The request's text copies go with it, text1 first.
    std::string().swap(request.text1);
    std::string().swap(request.text2);
}
