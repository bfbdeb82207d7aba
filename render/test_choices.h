#pragma once

#include "render/colour.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What the tests a user steers are drawn with: the custom colour and how it is shown, the white
// window's share of the screen, and the motion bars' speed and background. The keys of those
// tests change it while they are shown.

// The shares of the screen's area the white window may cover, in per cent.
inline constexpr std::array<int, 8> kWindowPercents = {1, 2, 5, 10, 18, 25, 50, 100};
// The speeds of the motion bars' slowest square in pixels a frame; the others move at 2 and 4
// times it.
inline constexpr std::array<int, 10> kMotionSpeeds = {1, 2, 3, 4, 6, 8, 12, 16, 24, 32};
// The grey levels the motion bars move over.
inline constexpr std::array<int, 4> kMotionBackgrounds = {0, 64, 128, 192};

// The channels the custom colour's Up and Down keys change, in the order Right steps them.
enum class ColourChannels : std::uint8_t { Red, Green, Blue, All };

struct TestChoices {
    Colour customColour = RGB(128, 128, 128);
    bool colourInWindow = false; // the custom colour in the white window's rectangle, on black
    int windowPercent = 10;      // one of kWindowPercents
    int motionSpeed = 4;         // one of kMotionSpeeds
    int motionBackground = 64;   // one of kMotionBackgrounds
    // Never remembered: every showing of the custom colour starts with all three.
    ColourChannels selected = ColourChannels::All;

    friend bool operator==(const TestChoices&, const TestChoices&) = default;
};

// A colour as "R,G,B" (three whole numbers from 0 to 255) or "#RRGGBB" (hex digits in either
// case); nullopt for anything else.
std::optional<Colour> ParseColourCode(std::string_view text);
// "#0CC807".
std::string HexColourCode(Colour colour);

// A value of one of the lists above given as decimal text; nullopt when it is not in the list.
template <std::size_t N> std::optional<int> ParseListed(std::string_view text, const std::array<int, N>& list)
{
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9' || value > 100000)
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    for (int listed : list)
        if (!text.empty() && listed == value)
            return value;
    return std::nullopt;
}

// The neighbour of value in list, `steps` places on (negative: back), stopping at either end; a
// value not in the list counts as the first.
template <std::size_t N> int StepInList(const std::array<int, N>& list, int value, int steps)
{
    int at = 0;
    for (std::size_t i = 0; i < N; ++i)
        if (list[i] == value)
            at = static_cast<int>(i);
    const int next = at + steps;
    return list[static_cast<std::size_t>(next < 0 ? 0 : next >= static_cast<int>(N) ? static_cast<int>(N) - 1 : next)];
}
