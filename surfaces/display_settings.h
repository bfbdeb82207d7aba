#pragma once

#include "render/broadcast/video_levels.h"

#include <cstdint>
#include <string>

// Pattern numbers as the settings file stores them. 101 to 122 are the panel tests (the pattern
// table names them). 8 has no pattern; neither has any other number outside 1 to 11, which can
// only come from a settings file and is kept as it is.
namespace Pattern {
constexpr std::int32_t Testcard = 1;
constexpr std::int32_t Grid = 2;
constexpr std::int32_t Colorbar75 = 3;
constexpr std::int32_t ColorbarRed = 4;
constexpr std::int32_t GridCircle = 5;
constexpr std::int32_t Saw = 6;
constexpr std::int32_t Sweep = 7;
constexpr std::int32_t BwBar = 9;
constexpr std::int32_t ColorbarGray = 10;
constexpr std::int32_t Colorbar100 = 11;
}  // namespace Pattern

// What is shown and how. One record lives for the whole process (TheDisplaySettings); commands,
// keys and dialogs change it directly, and both surfaces read it at every paint.
struct DisplaySettings {
    std::int32_t pattern = Pattern::Testcard;
    std::int32_t redMask = 255;  // 255 on, 0 off
    std::int32_t greenMask = 255;
    std::int32_t blueMask = 255;
    bool textOn = true;
    bool thickLines = false;
    std::string text1 = "Calvorin";  // Windows-1252 bytes
    std::string text2 = "\xA9Sollumar";
    std::string defaultText1 = "Calvorin";
    std::string defaultText2 = "\xA9Sollumar";
    bool lowColour = false;  // set once when the display has a 16- or 256-entry palette
    // The codes of the broadcast bars: a preference of its own (or --range for one run), never
    // written to "settings.dat".
    VideoRange range = VideoRange::Full;

    friend bool operator==(const DisplaySettings&, const DisplaySettings&) = default;
};

// The process-wide record, holding its initial values before anything runs.
DisplaySettings& TheDisplaySettings();

// A mask becomes 0 if it was 255, otherwise 255.
inline void ToggleMask(std::int32_t& mask) { mask = mask == 255 ? 0 : 255; }
