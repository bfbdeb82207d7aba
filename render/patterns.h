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
    GdiObject fontReplaced = kNoObject; // the font fontText replaced, once it is selected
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

void DrawGrid(PatternContext& context);
void DrawGridCircle(PatternContext& context);
void DrawTestCard(PatternContext& context);
void DrawColourBars75(PatternContext& context);
void DrawColourBarsRed75(PatternContext& context);
void DrawColourBarsGray75(PatternContext& context);
void DrawColourBars100(PatternContext& context);
void DrawSaw(PatternContext& context);
void DrawSweep(PatternContext& context);
void DrawBwBar(PatternContext& context);
