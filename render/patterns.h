#pragma once

#include "render/colour_set.h"
#include "render/column_sampling.h"
#include "render/drawing_surface.h"
#include "render/pattern_request.h"

// What every pattern draws with: the surface, the colour set, the request and the column
// sampling of this paint. The frame of DrawPattern makes it; the patterns only draw.
struct PatternContext {
    DrawingSurface& surface;
    ColourSet& colours;
    const PatternRequest& request;
    ColumnSampling sampling;
    ChannelMasks masks;
    GdiObject fontReplaced = kNoObject;  // the font fontText replaced, once it is selected
    bool fontSelected = false;

    // penWhiteThick while thick lines are on, otherwise penWhite.
    GdiObject LinePen() const { return request.thickLines != 0 ? colours.penWhiteThick : colours.penWhite; }

    void Select(GdiObject object) { surface.SelectObject(object); }
    void Select(GdiObject brush, GdiObject pen)
    {
        surface.SelectObject(brush);
        surface.SelectObject(pen);
    }
    // Selects fontText and remembers what it replaced, so the frame can put it back.
    void SelectTextFont()
    {
        const GdiObject replaced = surface.SelectObject(colours.fontText);
        if (!fontSelected && replaced != kNoObject) {
            fontReplaced = replaced;
            fontSelected = true;
        }
    }
    // MoveTo(a, y), LineTo(b, y): covers a up to, not including, b, whichever way it runs.
    void Segment(int a, int b, int y)
    {
        surface.MoveTo(a, y);
        surface.LineTo(b, y);
    }
};

// The 18 vertical, then the 14 horizontal white lines of the grid, with the selected pen; the
// test card draws them too.
void DrawGridLines(PatternContext& context);

void DrawGrid(PatternContext& context);        // 2
void DrawGridCircle(PatternContext& context);  // 5
void DrawTestCard(PatternContext& context);    // 1
void DrawColourBars75(PatternContext& context);      // 3
void DrawColourBarsRed75(PatternContext& context);   // 4
void DrawColourBarsGray75(PatternContext& context);  // 10
void DrawColourBars100(PatternContext& context);     // 11
void DrawSaw(PatternContext& context);    // 6
void DrawSweep(PatternContext& context);  // 7
void DrawBwBar(PatternContext& context);  // 9
