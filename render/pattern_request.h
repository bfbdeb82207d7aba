#pragma once

#include "render/broadcast/video_levels.h"
#include "render/depth_wording.h"
#include "render/monitor_scaler.h"
#include "render/test_choices.h"

#include <cstdint>
#include <optional>
#include <string>

class DrawingSurface;

// The snapshot a surface hands to DrawPattern: the surface, already mapped, and copies of the
// display settings that decide what is drawn.
struct PatternRequest {
    DrawingSurface* surface = nullptr; // borrowed
    std::int32_t pattern = 0;
    std::int32_t redMask = 255; // only the low 8 bits count
    std::int32_t greenMask = 255;
    std::int32_t blueMask = 255;
    std::uint8_t textOn = 1; // the texts are drawn only when this is exactly 1
    std::uint8_t thickLines = 0;
    std::string text1; // Windows-1252 bytes, the request's own copy
    std::string text2;
    VideoRange range = VideoRange::Full; // the codes of the broadcast bars; a preference, not in the settings file
    DepthWording depthWording = DepthWording::ToTheDisplay; // what the ten-bit gradients' legend says of its bits
    std::optional<MonitorScaler> monitorScaler; // set where the monitor is known to scale: the legend says so
    TestChoices choices; // what the tests a user steers show; preferences, not in the settings file
};
