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

} // namespace

const DigitGlyph& GlyphOfDigit(int digit) { return kDigits[static_cast<std::size_t>(digit)]; }

int NumberWidth(int number, int scale)
{
    const int digits = static_cast<int>(std::to_string(number).size());
    return (digits * (kDigitColumns + 1) - 1) * scale;
}

void DrawNumber(const PixelBuffer& target, int left, int top, int number, int scale, std::uint32_t value)
{
    const std::string digits = std::to_string(number);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const DigitGlyph& glyph = GlyphOfDigit(digits[i] - '0');
        const int x0 = left + static_cast<int>(i) * (kDigitColumns + 1) * scale;
        for (int row = 0; row < kDigitRows; ++row)
            for (int column = 0; column < kDigitColumns; ++column)
                if (glyph[row] & (0x10 >> column))
                    target.FillRect(x0 + column * scale, top + row * scale, x0 + (column + 1) * scale,
                                    top + (row + 1) * scale, value);
    }
}
