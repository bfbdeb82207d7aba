#pragma once

#include "render/drawing_surface.h"
#include "render/motion_status.h"
#include "render/panel/pixel_buffer.h"
#include "render/pattern_request.h"

#include <cstdint>

class QImage;

// How the classic patterns' 3199 x 2399 canvas is laid onto the buffer: stretched over it
// (anisotropic, as full screen shows it) or keeping its shape from the top left corner
// (isotropic, as the window shows it), with the column sampling of a screen screenWidth device
// pixels wide. Panel tests ignore it.
struct CanvasMapping {
    MapMode mode = MapMode::Anisotropic;
    int screenWidth = 0;
};

class RasterSurface;

// Lays the canvas onto a surface whose buffer is width x height pixels: the one place the
// canvas's extent and the mapping are set up.
void MapCanvas(RasterSurface& surface, const CanvasMapping& mapping, int width, int height);

// The one way every caller draws a pattern number into device pixels. The panel tests cover every
// pixel of the buffer, one program pixel per device pixel, with their legend while the request's
// textOn is on; every other number goes to DrawPattern on the mapped canvas, and what it leaves
// undrawn keeps the buffer's pixels. The request's surface is not used. motion gives the tests
// that move their frame number, counted from 0, and the timing their legend shows.
void RenderPattern(const PixelBuffer& target, const PatternRequest& request, const CanvasMapping& mapping,
                   const MotionStatus& motion = {});
// The same into a 32-bit image (RGB32 or ARGB32, or RGB30 or A2RGB30 for ten bits a channel:
// a pattern with a ten-bit form draws ten bits there, every other its 8-bit pixels widened);
// other formats are left alone.
void RenderPattern(QImage& image, const PatternRequest& request, const CanvasMapping& mapping,
                   const MotionStatus& motion = {});
