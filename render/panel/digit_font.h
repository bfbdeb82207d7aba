#pragma once

#include "render/panel/pixel_buffer.h"

#include <array>
#include <cstdint>
#include <string_view>

// Digits from a 5 x 7 grid of square dots, each dot scale x scale pixels, one dot column apart:
// crisp at every size and exactly one colour, so a number on a test leaves no blended pixels.
inline constexpr int kDigitColumns = 5;
inline constexpr int kDigitRows = 7;

// Row r of a digit's grid, its leftmost dot in bit 4.
using DigitGlyph = std::array<std::uint8_t, kDigitRows>;
const DigitGlyph& GlyphOfDigit(int digit);

// The width of a non-negative number's digits at that scale.
int NumberWidth(int number, int scale);
// Writes the number's dots with its top left corner at (left, top), clipped to the buffer.
void DrawNumber(const PixelBuffer& target, int left, int top, int number, int scale, std::uint32_t value);

// The same for a text of digits and of ".", "%" and " " in the same dots: the point is one dot on
// the bottom row, the percent sign as wide as a digit, the space two dot columns.
int DotTextWidth(std::string_view text, int scale);
void DrawDotText(const PixelBuffer& target, int left, int top, std::string_view text, int scale, std::uint32_t value);
