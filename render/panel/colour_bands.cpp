#include "render/panel/digit_font.h"
#include "render/panel/panel_context.h"

#include <algorithm>
#include <array>

namespace {

// Four bands from top to bottom, grey, red, green and blue: a level v in band j lights only the
// band's channels.
struct Band {
    int red, green, blue;
};
constexpr std::array<Band, 4> kBands = {{{1, 1, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

std::uint32_t BandLevel(const PanelContext& context, const Band& band, int level)
{
    return context.Masked(level * band.red, level * band.green, level * band.blue);
}

// A square of level round(255 * 0.5^(1/gamma)) for gamma 1.8, 2.0, 2.2, 2.4 and 2.6 has the mean
// brightness of lines alternating between 255 and 0 only on a display of that gamma.
constexpr std::array<int, 5> kGammaLevels = {174, 180, 186, 191, 195};

struct Square {
    int left, top, side;
};

// Band j's five squares: in each fifth of the width, half as large as the cell or the band
// allows, in its middle.
std::array<Square, 5> GammaSquares(const PixelBuffer& target, int j)
{
    const int cellCount = static_cast<int>(kGammaLevels.size());
    const int top = PartStart(j, 4, target.height), bandHeight = PartStart(j + 1, 4, target.height) - top;
    std::array<Square, 5> squares{};
    for (int k = 0; k < cellCount; ++k) {
        const int left = PartStart(k, cellCount, target.width);
        const int cellWidth = PartStart(k + 1, cellCount, target.width) - left;
        const int side = std::min(cellWidth, bandHeight) / 2;
        squares[k] = {left + (cellWidth - side) / 2, top + (bandHeight - side) / 2, side};
    }
    return squares;
}

constexpr std::array<const char*, 5> kGammaNames = {"1.8", "2.0", "2.2", "2.4", "2.6"};

// Each square's gamma under it, on a black box a dot wider than the text all round and a dot
// below the square, in the band's colour at full level; unmasked, like the level steps' numbers.
// The dots are as large as the level steps' (a dot per 360 rows); a label that does not fit
// between the square and the band's bottom, with a dot to spare, or within the square's fifth of
// the width is left out.
void DrawGammaNames(const PanelContext& context)
{
    const PixelBuffer& target = context.target;
    const int scale = std::max(1, target.height / 360);
    const int cellCount = static_cast<int>(kGammaLevels.size());
    for (int j = 0; j < 4; ++j) {
        const int bandBottom = PartStart(j + 1, 4, target.height);
        const std::uint32_t ink = PixelValue(RGB(255 * kBands[j].red, 255 * kBands[j].green, 255 * kBands[j].blue));
        const std::array<Square, 5> squares = GammaSquares(target, j);
        for (int k = 0; k < cellCount; ++k) {
            const Square& square = squares[k];
            const int textWidth = DotTextWidth(kGammaNames[k], scale);
            const int boxWidth = textWidth + 2 * scale, boxHeight = (kDigitRows + 2) * scale;
            const int boxLeft = square.left + (square.side - boxWidth) / 2, boxTop = square.top + square.side + scale;
            if (boxTop + boxHeight + scale > bandBottom || boxLeft < PartStart(k, cellCount, target.width) ||
                boxLeft + boxWidth > PartStart(k + 1, cellCount, target.width))
                continue;
            target.FillRect(boxLeft, boxTop, boxLeft + boxWidth, boxTop + boxHeight, PixelValue(RGB(0, 0, 0)));
            DrawDotText(target, boxLeft + scale, boxTop + scale, kGammaNames[k], scale, ink);
        }
    }
}

} // namespace

void DrawGammaBands(const PanelContext& context)
{
    const PixelBuffer& target = context.target;
    const int cellCount = static_cast<int>(kGammaLevels.size());
    for (int j = 0; j < 4; ++j) {
        const int top = PartStart(j, 4, target.height), bottom = PartStart(j + 1, 4, target.height);
        const std::uint32_t lit = BandLevel(context, kBands[j], 255), dark = context.Grey(0);
        const std::array<Square, 5> squares = GammaSquares(target, j);
        for (int y = top; y < bottom; ++y) {
            target.FillRows(y, y + 1, y % 2 == 0 ? lit : dark);
            for (int k = 0; k < cellCount; ++k) {
                const Square& square = squares[k];
                if (y >= square.top && y < square.top + square.side)
                    target.FillRect(square.left, y, square.left + square.side, y + 1,
                                    BandLevel(context, kBands[j], kGammaLevels[k]));
            }
        }
    }
    if (context.texts)
        DrawGammaNames(context);
}

// The same four bands, each a ramp from 0 at the left edge towards 255 at the right: column x has
// level floor(x * 256 / width).
void DrawGradientBands(const PanelContext& context)
{
    const PixelBuffer& target = context.target;
    for (int j = 0; j < 4; ++j) {
        const int top = PartStart(j, 4, target.height), bottom = PartStart(j + 1, 4, target.height);
        if (top >= bottom)
            continue;
        std::uint32_t* first = target.Row(top);
        for (int x = 0; x < target.width; ++x)
            first[x] =
                BandLevel(context, kBands[j], static_cast<int>(static_cast<std::int64_t>(x) * 256 / target.width));
        for (int y = top + 1; y < bottom; ++y)
            target.CopyRow(y, first);
    }
}

// The same four bands, each split in two: column x has the ten-bit level v = floor(x * 1024 /
// width), which the upper half shows as it is and the lower half with its two lowest bits
// cleared, the nearest an 8-bit chain can show. Only an Rgb30 buffer holds the difference: in an
// 8-bit one both halves show v >> 2, the plain gradients' pixels.
void DrawTenBitGradientBands(const PanelContext& context)
{
    const PixelBuffer& target = context.target;
    const bool tenBit = target.format == PixelFormat::Rgb30;
    // A channel switched off stays 0 at ten bits too.
    const std::uint32_t red = WidenLevel(context.masks.red), green = WidenLevel(context.masks.green),
                        blue = WidenLevel(context.masks.blue);
    const auto tenBitPixel = [&](const Band& band, std::uint32_t level) {
        return PixelValue30(level * band.red & red, level * band.green & green, level * band.blue & blue);
    };
    for (int j = 0; j < 4; ++j) {
        const int top = PartStart(j, 4, target.height), bottom = PartStart(j + 1, 4, target.height);
        if (top >= bottom)
            continue;
        const int lowerTop = top + (bottom - top) / 2;
        std::uint32_t* upper = target.Row(top);
        std::uint32_t* lower = target.Row(lowerTop);
        for (int x = 0; x < target.width; ++x) {
            const auto level = static_cast<std::uint32_t>(static_cast<std::int64_t>(x) * 1024 / target.width);
            if (tenBit) {
                upper[x] = tenBitPixel(kBands[j], level);
                lower[x] = tenBitPixel(kBands[j], level & ~3u);
            } else {
                lower[x] = BandLevel(context, kBands[j], static_cast<int>(level >> 2));
            }
        }
        // With one row the band is all lower half, and upper is that row.
        if (!tenBit && lowerTop > top)
            target.CopyRow(top, lower);
        for (int y = top + 1; y < lowerTop; ++y)
            target.CopyRow(y, upper);
        for (int y = lowerTop + 1; y < bottom; ++y)
            target.CopyRow(y, lower);
    }
}
