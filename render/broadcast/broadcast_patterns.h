#pragma once

#include "render/broadcast/video_levels.h"
#include "render/panel/pixel_buffer.h"

#include <cstdint>

class QImage;

// What a broadcast pattern is drawn from. Like the panel tests, they cover a whole buffer of any
// size in device pixels, never scaled.
struct BroadcastRequest {
    std::int32_t pattern = 0;
    std::int32_t redMask = 255; // only the low 8 bits count
    std::int32_t greenMask = 255;
    std::int32_t blueMask = 255;
    VideoRange range = VideoRange::Full;
    bool legend = true; // the box naming the pattern and its range
};

bool IsBroadcastPattern(std::int32_t pattern);

// Draws the pattern over every pixel of the buffer. Returns false, drawing nothing, for a number
// that is not a broadcast pattern or an empty buffer. The legend needs a QGuiApplication.
bool DrawBroadcastPattern(const BroadcastRequest& request, const PixelBuffer& target);
bool DrawBroadcastPattern(const BroadcastRequest& request, QImage& image);

// "full range (0–255)" or "limited range (16–235)", as the legend names it.
const char* RangeLegend(VideoRange range);
