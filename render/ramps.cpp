#include "render/patterns.h"

// The ramps and the sweep are drawn by their own change; until then these patterns draw nothing.
void DrawSaw(PatternContext&) {}
void DrawSweep(PatternContext&) {}
void DrawBwBar(PatternContext&) {}
