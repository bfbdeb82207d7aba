#pragma once

#include "render/broadcast/video_levels.h"

#include <QtGlobal>

#include <string>

struct PanelContext;

// The broadcast bars as tests drawn in device pixels over the whole buffer, at the codes of the
// context's range, through its channel masks.
void DrawSmpteHdBars(const PanelContext& context);
void DrawEbuBars75(const PanelContext& context);
void DrawEbuBars100(const PanelContext& context);

// What to look for: the legends' second lines.
inline constexpr const char* kSmpteHdBarsHint =
    QT_TRANSLATE_NOOP("Pattern", "Set brightness: +4 % stripe visible, −2 % stripe not");
inline constexpr const char* kEbuBarsHint =
    QT_TRANSLATE_NOOP("Pattern", "Each bar should be even, its edges clean, no colour bleeding");

// The legend's title of a broadcast pattern: the same bars mean different codes in each range, so
// its name says which, e.g. "SMPTE HD bars · limited range (16–235)".
std::string TitleWithRange(const char* title, VideoRange range);
