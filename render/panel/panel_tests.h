#pragma once

#include "render/broadcast/video_levels.h"
#include "render/depth_wording.h"
#include "render/monitor_scaler.h"
#include "render/motion_status.h"
#include "render/panel/pixel_buffer.h"
#include "render/test_choices.h"

#include <cstdint>
#include <optional>

class QImage;

// What a panel test is drawn from. Panel tests are drawn in device pixels over a whole buffer of
// any size, one program pixel per device pixel, never scaled.
struct PanelRequest {
    std::int32_t pattern = 0;
    std::int32_t redMask = 255; // only the low 8 bits count, as for every pattern
    std::int32_t greenMask = 255;
    std::int32_t blueMask = 255;
    // The box at the bottom left that names the test and says what to look for; off, nothing but
    // the test itself is drawn, so every pixel can be inspected.
    bool legend = true;
    // For tests that move: the frame being shown, counted from 0, and the display's timing for
    // their legend. The still tests ignore it.
    MotionStatus motion;
    // The codes the broadcast bars are drawn at; the other tests ignore it.
    VideoRange range = VideoRange::Full;
    // How the legend of a test with a ten-bit form words the bits a channel of its buffer.
    DepthWording depthWording = DepthWording::ToTheDisplay;
    // Set where the monitor is known to run at a mode other than its panel's: the still tests'
    // legend warns of it in a line of its own.
    std::optional<MonitorScaler> monitorScaler;
    // The custom colour, the white window's share, the motion bars' speed and background.
    TestChoices choices;
};

// Whether a pattern number is one of the panel tests.
bool IsPanelTest(std::int32_t pattern);

// Draws the test over every pixel of the buffer, in the buffer's format: a test with a ten-bit
// form draws ten bits a channel into an Rgb30 buffer, every other one its 8-bit pixels widened.
// Returns false, drawing nothing, for a number that is not a panel test or an empty buffer. Text
// (the sharpness test and the legend) needs a QGuiApplication.
bool DrawPanelTest(const PanelRequest& request, const PixelBuffer& target);
bool DrawPanelTest(const PanelRequest& request, QImage& image);
