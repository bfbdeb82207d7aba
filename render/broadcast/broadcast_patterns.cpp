#include "render/broadcast/broadcast_patterns.h"

#include "render/broadcast/broadcast_bars.h"
#include "render/panel/panel_context.h"

namespace {

BarsContext BarsOf(const PanelContext& context) { return {context.target, context.masks, context.range}; }

} // namespace

void DrawSmpteHdBars(const PanelContext& context) { FillSmpteHdBars(BarsOf(context)); }
void DrawEbuBars75(const PanelContext& context) { FillEbuBars(BarsOf(context), 75); }
void DrawEbuBars100(const PanelContext& context) { FillEbuBars(BarsOf(context), 100); }

std::string TitleWithRange(const char* title, VideoRange range)
{
    return std::string(title) + " \u00B7 " +
           (range == VideoRange::Limited ? "limited range (16\u2013235)" : "full range (0\u2013255)");
}
