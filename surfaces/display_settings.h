#pragma once

#include "render/broadcast/video_levels.h"
#include "render/pattern_catalogue.h" // the pattern numbers
#include "render/test_choices.h"

#include <cstdint>
#include <string>

// What is shown and how. One record lives for the whole process (TheDisplaySettings); commands,
// keys and dialogs change it directly, and both surfaces read it at every paint.
struct DisplaySettings {
    std::int32_t pattern = Pattern::Testcard;
    std::int32_t redMask = 255; // 255 on, 0 off
    std::int32_t greenMask = 255;
    std::int32_t blueMask = 255;
    bool textOn = true;
    bool thickLines = false;
    std::string text1 = "Calvorin"; // Windows-1252 bytes
    std::string text2 = "\xA9Sollumar";
    std::string defaultText1 = "Calvorin";
    std::string defaultText2 = "\xA9Sollumar";
    bool lowColour = false; // set once when the display has a 16- or 256-entry palette
    // The codes of the broadcast bars: a preference of its own (or --range for one run), never
    // written to "settings.dat".
    VideoRange range = VideoRange::Full;
    // What the tests a user steers show: preferences too, never in "settings.dat".
    TestChoices choices;

    friend bool operator==(const DisplaySettings&, const DisplaySettings&) = default;
};

// The process-wide record, holding its initial values before anything runs.
DisplaySettings& TheDisplaySettings();

// Shows another pattern. The custom colour's keys change all three channels each time it is shown.
inline void SelectPattern(DisplaySettings& settings, std::int32_t pattern)
{
    if (pattern != settings.pattern)
        settings.choices.selected = ColourChannels::All;
    settings.pattern = pattern;
}

// A mask becomes 0 if it was 255, otherwise 255.
inline void ToggleMask(std::int32_t& mask) { mask = mask == 255 ? 0 : 255; }
