#pragma once

#include "render/panel/motion_geometry.h" // PixelRect

// The white window's rectangle on a W x H target covering p % of its area: width
// round(W * sqrt(p / 100)) and height round(H * sqrt(p / 100)), halves rounded up, worked out in
// whole numbers so that no floating-point tie can land on the wrong side; centred, the odd pixel
// left over going to the right and bottom.
PixelRect WindowShareRect(int width, int height, int percent);
