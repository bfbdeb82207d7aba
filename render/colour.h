#pragma once

#include <cstdint>

// A colour as three 8-bit levels, the way the patterns name them.
struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(Colour, Colour) = default;
};

constexpr Colour RGB(int red, int green, int blue)
{
    return Colour{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(blue)};
}

// The three channel masks, already cut to their low 8 bits. Every colour a pattern uses goes
// through Apply, so a switched-off channel contributes nothing anywhere.
struct ChannelMasks {
    std::uint8_t red = 0xFF;
    std::uint8_t green = 0xFF;
    std::uint8_t blue = 0xFF;

    static constexpr ChannelMasks FromRequest(std::int32_t red, std::int32_t green, std::int32_t blue)
    {
        return ChannelMasks{static_cast<std::uint8_t>(red & 0xFF), static_cast<std::uint8_t>(green & 0xFF),
                            static_cast<std::uint8_t>(blue & 0xFF)};
    }
    constexpr Colour Apply(int red, int green, int blue) const
    {
        return RGB(red & this->red, green & this->green, blue & this->blue);
    }
    constexpr Colour Grey(int level) const
    {
        const int v = level & 0xFF;
        return Apply(v, v, v);
    }
};
