/*
 * Draws the broadcast bars by reducing a PanelContext to the target, masks and range that the fill
 * functions take, and builds the translated legend title that names the range.
 */
#include "render/broadcast/broadcast_patterns.h"

#include "render/broadcast/broadcast_bars.h"
#include "render/panel/panel_context.h"

#include <QCoreApplication>

namespace {

BarsContext BarsOf(const PanelContext& context) { return {context.target, context.masks, context.range}; }

} // namespace

void DrawSmpteHdBars(const PanelContext& context) { FillSmpteHdBars(BarsOf(context)); }
void DrawEbuBars75(const PanelContext& context) { FillEbuBars(BarsOf(context), 75); }
void DrawEbuBars100(const PanelContext& context) { FillEbuBars(BarsOf(context), 100); }

std::string TitleWithRange(const char* title, VideoRange range)
{
    const char* withRange = range == VideoRange::Limited
                                ? QT_TRANSLATE_NOOP("BroadcastBars", "%1 \u00B7 limited range (16–235)")
                                : QT_TRANSLATE_NOOP("BroadcastBars", "%1 \u00B7 full range (0–255)");
    // QT_TRANSLATE_NOOP only marks the text, so the lookup happens here on each call; title is
    // looked up separately and must be a source string of the "Pattern" context.
    return QCoreApplication::translate("BroadcastBars", withRange)
        .arg(QCoreApplication::translate("Pattern", title))
        .toStdString();
}
