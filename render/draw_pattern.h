#pragma once

#include "render/pattern_request.h"

// Paints the pattern the request names onto its surface, whose mapping the caller has set. Every
// call builds its whole ColourSet, selects a black pen and brush, draws, puts the surface's own
// pen, brush and font back and deletes everything it made. When the pens and brushes cannot all
// be made, nothing is drawn and nothing is left behind.
void DrawPattern(PatternRequest request);
