/*
 * Draws digits, points, percent signs and spaces as filled squares straight into a pixel buffer.
 * Measuring and drawing look each character up through the same function and step by its columns
 * plus one, so a text takes exactly the width measured for it. The number functions turn the
 * integer into text and hand it on.
 */
#include "render/panel/digit_font.h"

#include <string>

namespace {

// clang-format off
constexpr std::array<DigitGlyph, 10> kDigits = {{
    {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E},
    {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F},
    {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E},
    {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02},
    {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},
    {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E},
    {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},
    {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E},
    {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C},
}};
// clang-format on

// A character's dots: its rows, the leftmost dot of each in bit columns - 1.
struct DotGlyph {
    int columns;
    DigitGlyph rows;
};
constexpr DotGlyph kPoint = {1, {0, 0, 0, 0, 0, 0, 1}};
constexpr DotGlyph kPercent = {5, {0x19, 0x1A, 0x02, 0x04, 0x08, 0x0B, 0x13}};
constexpr DotGlyph kSpace = {2, {}};

// A character outside the set, a minus sign included, becomes the space and leaves a gap.
DotGlyph GlyphOf(char c)
{
    if (c >= '0' && c <= '9')
        return {kDigitColumns, kDigits[static_cast<std::size_t>(c - '0')]};
    return c == '.' ? kPoint : c == '%' ? kPercent : kSpace;
}

} // namespace

// The digit must be 0 to 9: the index is used unchecked.
const DigitGlyph& GlyphOfDigit(int digit) { return kDigits[static_cast<std::size_t>(digit)]; }

int DotTextWidth(std::string_view text, int scale)
{
    int columns = 0;
    for (const char c : text)
        columns += GlyphOf(c).columns + 1;
    // The gap after the last character is not part of the width: "42" at scale 3 is (6 + 6 - 1) *
    // 3 = 33 pixels. Without the test an empty text would come out at -scale.
    return text.empty() ? 0 : (columns - 1) * scale;
}

void DrawDotText(const PixelBuffer& target, int left, int top, std::string_view text, int scale, std::uint32_t value)
{
    int x0 = left;
    for (const char c : text) {
        const DotGlyph glyph = GlyphOf(c);
        for (int row = 0; row < kDigitRows; ++row)
            for (int column = 0; column < glyph.columns; ++column)
                if (glyph.rows[row] & (1 << (glyph.columns - 1 - column)))
                    target.FillRect(x0 + column * scale, top + row * scale, x0 + (column + 1) * scale,
                                    top + (row + 1) * scale, value);
        x0 += (glyph.columns + 1) * scale;
    }
}

int NumberWidth(int number, int scale) { return DotTextWidth(std::to_string(number), scale); }

void DrawNumber(const PixelBuffer& target, int left, int top, int number, int scale, std::uint32_t value)
{
    DrawDotText(target, left, top, std::to_string(number), scale, value);
}
