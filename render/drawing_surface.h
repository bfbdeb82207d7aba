#pragma once

#include "render/colour.h"

#include <cstdint>
#include <string_view>

// The drawing operations the patterns use, in the shape of a classic device context.
//
// Conventions every implementation keeps, because the patterns depend on them:
// - Coordinates are logical units, mapped to device pixels by the mapping mode: device x =
//   origin x + logical x * viewport extent / window extent, rounded to the nearest pixel.
// - Rectangle and Ellipse put their corners in order first, and cover mapped (left, top) up to,
//   not including, mapped (right, bottom).
// - LineTo draws from the current position up to, not including, its end point.
// - A pen of width 1 logical unit is never thinner than one device pixel.
// - Text is drawn opaque: the text colour on a box of the background colour the size of the
//   text cell, whose top left corner is the given point.

using GdiObject = std::uint32_t; // a handle; 0 is no object
constexpr GdiObject kNoObject = 0;

enum class MapMode { Text, Isotropic, Anisotropic };

enum class PenStyle {
    Solid,       // centred on the figure's border
    InsideFrame, // kept inside the figure's bounding box
};

// A font as the patterns ask for it; whatever face is missing, a sans-serif one stands in.
struct FontSpec {
    int height = 0;   // positive: the cell height in logical units; negative: the em height
    int weight = 400; // 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    const char* faceName = "";
};

constexpr int SIZEPALETTE = 104; // GetDeviceCaps: entries in the system palette, 0 without one
constexpr int SM_CXSCREEN = 0;   // GetSystemMetrics: the screen's width in pixels
constexpr int SM_CYSCREEN = 1;   // GetSystemMetrics: the screen's height in pixels

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    virtual void SetMapMode(MapMode mode) = 0;
    virtual void SetViewportOrg(int x, int y) = 0;
    virtual void SetWindowExt(int cx, int cy) = 0; // set before the viewport extent
    virtual void SetViewportExt(int cx, int cy) = 0;

    // Each creation returns kNoObject when it fails.
    virtual GdiObject CreatePen(PenStyle style, int width, Colour colour) = 0;
    // A geometric pen with square end caps, which reach half the width past each end point.
    virtual GdiObject ExtCreatePen(int width, Colour colour) = 0;
    virtual GdiObject CreateSolidBrush(Colour colour) = 0;
    virtual GdiObject CreateFont(const FontSpec& spec) = 0;
    // Fails (returns false) for stock objects, unknown handles and objects still selected.
    virtual bool DeleteObject(GdiObject object) = 0;
    // Returns the object of the same kind that was selected before, or kNoObject on failure.
    virtual GdiObject SelectObject(GdiObject object) = 0;

    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;

    virtual void SetTextColor(Colour colour) = 0;
    virtual void SetBkColor(Colour colour) = 0;
    virtual void TextOut(int x, int y, std::string_view windows1252Text) = 0;

    virtual int GetDeviceCaps(int index) const = 0;
    virtual int GetSystemMetrics(int index) const = 0;
};
