#include "render/draw_pattern.h"

#include "render/patterns.h"

#include <array>
#include <utility>

namespace {

using PatternFunction = void (*)(PatternContext&);

struct PatternEntry {
    std::int32_t number;
    PatternFunction draw;
};

// 8, and every number not listed, draws nothing.
constexpr std::array<PatternEntry, 10> kPatterns = {{
    {1, DrawTestCard},
    {2, DrawGrid},
    {3, DrawColourBars75},
    {4, DrawColourBarsRed75},
    {5, DrawGridCircle},
    {6, DrawSaw},
    {7, DrawSweep},
    {9, DrawBwBar},
    {10, DrawColourBarsGray75},
    {11, DrawColourBars100},
}};

PatternFunction PatternFor(std::int32_t number)
{
    for (const PatternEntry& entry : kPatterns)
        if (entry.number == number)
            return entry.draw;
    return nullptr;
}

}  // namespace

void DrawPattern(PatternRequest request)
{
    if (request.surface == nullptr)
        return;
    DrawingSurface& surface = *request.surface;

    const ColumnSampling sampling = ColumnSampling::ForScreenWidth(surface.GetSystemMetrics(SM_CXSCREEN));
    const ChannelMasks masks = ChannelMasks::FromRequest(request.redMask, request.greenMask, request.blueMask);

    ColourSet colours;
    if (!colours.Create(surface, masks))
        return;  // a resource error: the paint ends without drawing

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
