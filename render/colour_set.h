#pragma once

#include "render/colour.h"
#include "render/drawing_surface.h"

// The pens, brushes and font that one DrawPattern call creates, uses and deletes. Every colour
// is masked per channel when the set is created.
struct ColourSet {
    GdiObject brushGrey50 = kNoObject, penGrey50 = kNoObject;
    GdiObject brushWhite = kNoObject, penWhite = kNoObject, penWhiteThick = kNoObject;
    GdiObject brushBlack = kNoObject, penBlack = kNoObject;
    GdiObject brushRed75 = kNoObject, penRed75 = kNoObject, brushRed100 = kNoObject, penRed100 = kNoObject;
    GdiObject brushGreen75 = kNoObject, penGreen75 = kNoObject, brushGreen100 = kNoObject, penGreen100 = kNoObject;
    GdiObject brushBlue75 = kNoObject, penBlue75 = kNoObject, brushBlue100 = kNoObject, penBlue100 = kNoObject;
    GdiObject brushYellow75 = kNoObject, penYellow75 = kNoObject, brushYellow100 = kNoObject, penYellow100 = kNoObject;
    GdiObject brushCyan75 = kNoObject, penCyan75 = kNoObject, brushCyan100 = kNoObject, penCyan100 = kNoObject;
    GdiObject brushMagenta75 = kNoObject, penMagenta75 = kNoObject;
    GdiObject brushMagenta100 = kNoObject, penMagenta100 = kNoObject;
    GdiObject brushGrey20 = kNoObject, penGrey20 = kNoObject, brushGrey40 = kNoObject, penGrey40 = kNoObject;
    GdiObject brushGrey60 = kNoObject, penGrey60 = kNoObject, brushGrey80 = kNoObject, penGrey80 = kNoObject;
    GdiObject brushWhite75 = kNoObject, penWhite75 = kNoObject;
    GdiObject brushSideBlue = kNoObject, penSideBlue = kNoObject, brushSideOlive = kNoObject, penSideOlive = kNoObject;
    GdiObject brushSideViolet = kNoObject, penSideViolet = kNoObject, brushSideTan = kNoObject, penSideTan = kNoObject;
    GdiObject brushSideGreen = kNoObject, penSideGreen = kNoObject, brushSideRose = kNoObject, penSideRose = kNoObject;
    GdiObject penScratch = kNoObject, brushScratch = kNoObject;
    GdiObject fontText = kNoObject;

    static constexpr int kPenAndBrushCount = 55;

    // Creates the 55 pens and brushes in table order, then fontText. When a pen or brush cannot be
    // made, deletes what was made in reverse order and returns false; a font that cannot be made
    // only leaves fontText empty.
    bool Create(DrawingSurface& surface, ChannelMasks masks);

    // Deletes every entry in the reverse of creation order, skipping empty ones.
    void Delete(DrawingSurface& surface);

    // The scratch entries take a new colour for every column or bar: the old object goes first
    // (it is never selected at that moment), then the new one takes its place. A failed creation
    // leaves the entry empty.
    void ReplaceScratchPen(DrawingSurface& surface, Colour colour);
    void ReplaceScratchBrush(DrawingSurface& surface, Colour colour);
    void DeleteScratchPen(DrawingSurface& surface);
    void DeleteScratchBrush(DrawingSurface& surface);
};
