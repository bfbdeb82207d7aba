#include "render/patterns.h"

// The colour bars are drawn by their own change; until then these patterns draw nothing.
void DrawColourBars75(PatternContext&) {}
void DrawColourBarsRed75(PatternContext&) {}
void DrawColourBarsGray75(PatternContext&) {}
void DrawColourBars100(PatternContext&) {}
