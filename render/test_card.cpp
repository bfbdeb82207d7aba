#include "render/patterns.h"

// The test card is drawn by its own change; until then pattern 1 draws nothing.
void DrawTestCard(PatternContext&) {}
