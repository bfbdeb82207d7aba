#pragma once

#include "render/broadcast/video_levels.h"
#include "render/colour.h"
#include "render/motion_status.h"
#include "render/panel/pixel_buffer.h"
#include "render/test_choices.h"

#include <cstdint>
#include <string>
#include <string_view>

// What every panel test draws with: the buffer, the masks every colour passes through, and which
// test of its family it is.
struct PanelContext {
    const PixelBuffer& target;
    ChannelMasks masks;
    std::int32_t pattern;
    const MotionStatus& motion; // the frame to draw, and the timing the legend of a moving test shows
    bool texts;                 // the legend and the texts that belong to it, such as the steps' numbers
    VideoRange range;           // the codes of the broadcast bars
    const TestChoices& choices; // what the tests a user steers show
    bool legendWarns;           // the legend has a line more: the monitor scales

    std::uint32_t Grey(int level) const { return PixelValue(masks.Grey(level)); }
    std::uint32_t Masked(int red, int green, int blue) const { return PixelValue(masks.Apply(red, green, blue)); }
    std::uint32_t Masked(Colour colour) const { return Masked(colour.red, colour.green, colour.blue); }
};

// One source per family of tests.
void DrawSolidField(const PanelContext& context); // white to yellow, the five greys
void DrawLevelSteps(const PanelContext& context); // black level, white level
void DrawGammaBands(const PanelContext& context); // gamma
void DrawGradientBands(const PanelContext& context);
void DrawTenBitGradientBands(const PanelContext& context); // ten bits above eight in each band
void DrawCheckerboard(const PanelContext& context);
void DrawVerticalStripes(const PanelContext& context);
void DrawHorizontalStripes(const PanelContext& context);
void DrawPixelGrid(const PanelContext& context);
void DrawSharpnessText(const PanelContext& context);
void DrawChroma444(const PanelContext& context);
void DrawInversion(const PanelContext& context);
void DrawSubpixelLayout(const PanelContext& context);
void DrawOverscan(const PanelContext& context);
// The overscan test's legend title, with the picture's size and its shape as a reduced ratio.
std::string OverscanTitle(std::string_view title, int width, int height);
void DrawBlackUniformity(const PanelContext& context);
void DrawMotionBars(const PanelContext& context);
void DrawFrameCounter(const PanelContext& context);
void DrawCustomColour(const PanelContext& context); // a field or window of the chosen colour, its legend
void DrawWhiteWindow(const PanelContext& context);  // a share of the area lit white, its legend

// The opaque black box at the bottom left with the title and the hint in white, unmasked, and a
// warning under them in amber when one is given; drawn only on buffers of at least 320 x 200 pixels.
void DrawLegend(const PixelBuffer& target, const char* title, const char* hint, const char* warning = nullptr);
// The first row the legend box covers on that buffer, with or without a warning; its height when
// no legend fits.
int LegendTop(const PixelBuffer& target, bool warning = false);
// The legend of a moving test: its title and speeds, the measured rate and dropped frames (a dash
// where nothing is measured), and a graph of the latest frame intervals with the late ones marked.
// The same box, place and limits as the still tests' legend.
// speed is the motion bars' slowest square's.
void DrawMotionLegend(const PixelBuffer& target, std::int32_t pattern, const MotionStatus& motion, int speed);
