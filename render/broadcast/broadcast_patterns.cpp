#include "render/broadcast/broadcast_patterns.h"

#include "render/broadcast/broadcast_bars.h"
#include "render/panel/panel_context.h"
#include "render/pattern_table.h"

#include <QImage>

#include <array>
#include <string>

namespace {

struct BroadcastPattern {
    std::int32_t pattern;
    void (*draw)(const BarsContext&);
    const char* hint; // what to look for: the legend's second line, after the title and the range
};

// clang-format off
constexpr std::array<BroadcastPattern, 3> kBroadcastPatterns = {{
    {141, DrawSmpteHdBars,
     "Set brightness: +4 % stripe visible, \u22122 % stripe not"},
    {142, [](const BarsContext& context) { DrawEbuBars(context, 75); },
     "Each bar should be even, its edges clean, no colour bleeding"},
    {143, [](const BarsContext& context) { DrawEbuBars(context, 100); },
     "Each bar should be even, its edges clean, no colour bleeding"},
}};
// clang-format on

const BroadcastPattern* FindBroadcastPattern(std::int32_t pattern)
{
    for (const BroadcastPattern& entry : kBroadcastPatterns)
        if (entry.pattern == pattern)
            return &entry;
    return nullptr;
}

} // namespace

const char* RangeLegend(VideoRange range)
{
    return range == VideoRange::Limited ? "limited range (16\u2013235)" : "full range (0\u2013255)";
}

bool IsBroadcastPattern(std::int32_t pattern) { return FindBroadcastPattern(pattern) != nullptr; }

bool DrawBroadcastPattern(const BroadcastRequest& request, const PixelBuffer& target)
{
    const BroadcastPattern* entry = FindBroadcastPattern(request.pattern);
    if (!entry || target.IsEmpty())
        return false;
    entry->draw(
        {target, ChannelMasks::FromRequest(request.redMask, request.greenMask, request.blueMask), request.range});
    if (request.legend) {
        // The range is part of the name: the same bars mean different codes in each.
        const std::string title = std::string(PatternTitle(request.pattern)) + " \u00B7 " + RangeLegend(request.range);
        DrawLegend(target, title.c_str(), entry->hint);
    }
    return true;
}

bool DrawBroadcastPattern(const BroadcastRequest& request, QImage& image)
{
    return DrawBroadcastPattern(request, PixelBufferOf(image));
}
