#pragma once

#include "render/colour.h"
#include "render/pattern_request.h"
#include "render/raster_surface.h"

#include <memory>
#include <ostream>
#include <string>

// Renders patterns onto a RasterSurface and probes its pixels. At the default 3199 x 2399 with
// the full-screen mapping every device pixel is one logical unit, so coordinates of the patterns
// can be checked directly.
struct RenderOptions {
    int width = 3199;
    int height = 2399;
    int screenWidth = 1024; // sets the column sampling
    bool isotropic = false;
    std::int32_t redMask = 255, greenMask = 255, blueMask = 255;
    std::uint8_t textOn = 1;
    std::uint8_t thickLines = 0;
    std::string text1 = "Calvorin";
    std::string text2 = "\xA9Sollumar";
    Colour background = RGB(0x12, 0x34, 0x56); // a colour no pattern uses, to show what is left undrawn
};

// Maps the canvas onto the whole surface as the full-screen window does (or as the view does,
// when isotropic is set).
void MapCanvas(RasterSurface& surface, bool isotropic);

std::unique_ptr<RasterSurface> RenderPattern(std::int32_t pattern, const RenderOptions& options = {});

// The first x in [from, to) whose pixel on row y is not the colour, or to when all are.
int FirstOtherPixel(const RasterSurface& surface, int y, int from, int to, Colour colour);

// The first y in [from, to) whose pixel in column x is not the colour, or to when all are.
int FirstOtherPixelInColumn(const RasterSurface& surface, int x, int from, int to, Colour colour);

// Writes the surface to a PNG under CALVORIN_DUMP_DIR when that is set, for a look.
void DumpIfAsked(const RasterSurface& surface, const std::string& name);

std::ostream& operator<<(std::ostream& out, Colour colour);
