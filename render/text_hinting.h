#pragma once

#include <QFont>

// How the renderer's glyphs are fitted to the pixel grid. Left to Qt, the choice follows the
// window's scale factor (Qt drops hinting whenever it scales), so the same text at the same pixel
// size would come out differently in a scaled window and in calvorin-render. Named once, it is
// the light, vertical-only hinting the desktop's font settings give by default.
inline constexpr QFont::HintingPreference kRendererHinting = QFont::PreferVerticalHinting;
