#pragma once

#include "render/panel/panel_tests.h"

#include <QImage>

#include <cstdint>

// A colour no panel test draws: the image is filled with it first, so what a test leaves undrawn
// shows.
inline constexpr QRgb kUntouched = 0xFF123456;

// One panel test drawn into an image of its own. Unlike the program, the legend is off unless
// asked for, so that every pixel of the test itself can be checked.
struct PanelRender {
    std::int32_t pattern = 0;
    int width = 0;
    int height = 0;
    bool legend = false;
    int red = 255, green = 255, blue = 255;
    std::int64_t frame = 0;
    MotionStatus timing = {}; // its frame is the one above
    VideoRange range = VideoRange::Full;
    TestChoices choices = {};
    QImage::Format format = QImage::Format_RGB32;
    DepthWording wording = DepthWording::ToTheDisplay;
};

// Draws it, failing the test when the pattern is no panel test.
QImage Render(const PanelRender& render);
