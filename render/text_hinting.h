#pragma once

#include <QFont>

// How the renderer's glyphs are fitted to the pixel grid. Left to Qt, the choice follows the
// window's scale factor (Qt drops hinting whenever it scales), so the same text at the same pixel
// size would come out differently in a scaled window and in calvorin-render. Named once, it is
// the light, vertical-only hinting the desktop's font settings give by default.
inline constexpr QFont::HintingPreference kRendererHinting = QFont::PreferVerticalHinting;

// The font of the panel tests' legends: Liberation Sans at a size in device pixels, grey-scale
// anti-aliased (a sub-pixel fringe would be a colour the test does not show) and hinted as every
// other text of the renderer, so a legend in a scaled window equals calvorin-render's.
inline QFont LegendFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(kRendererHinting);
    return font;
}
