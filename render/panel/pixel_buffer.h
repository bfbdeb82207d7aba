#pragma once

#include "render/colour.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwchar>

class QImage;

// count pixels of one value. wmemset writes 32-bit units with the C library's fastest stores, as the
// rasteriser's fills do, so a panel test's fill costs what theirs does.
inline void FillSpan(std::uint32_t* pixels, int count, std::uint32_t value)
{
    static_assert(sizeof(wchar_t) == sizeof(std::uint32_t));
    std::wmemset(reinterpret_cast<wchar_t*>(pixels), static_cast<wchar_t>(value), static_cast<std::size_t>(count));
}

// Pixels from x0 up to, not including, x1 of a row, each the entry of `pattern` that x & 3 picks:
// any pattern that repeats every one, two or four columns of the picture. Stores only, which the
// compiler turns into wide writes, so a screen of them costs about what a plain fill does.
inline void FillRepeating(std::uint32_t* row, int x0, int x1, const std::uint32_t (&pattern)[4])
{
    int x = x0;
    for (; x < x1 && (x & 3) != 0; ++x)
        row[x] = pattern[x & 3];
    for (; x + 3 < x1; x += 4) {
        row[x] = pattern[0];
        row[x + 1] = pattern[1];
        row[x + 2] = pattern[2];
        row[x + 3] = pattern[3];
    }
    for (; x < x1; ++x)
        row[x] = pattern[x & 3];
}

// Pixels alternating along a row from x0 up to x1: `even` where x is even, `odd` where it is odd.
inline void FillAlternating(std::uint32_t* row, int x0, int x1, std::uint32_t even, std::uint32_t odd)
{
    FillRepeating(row, x0, x1, {even, odd, even, odd});
}

// How a 32-bit word holds a pixel.
enum class PixelFormat : std::uint8_t {
    Rgb32, // 0xFFRRGGBB, 8 bits a channel (QImage::Format_RGB32)
    Rgb30, // 0b11 then red, green and blue in 10 bits each (QImage::Format_RGB30)
};

// Device pixels as 32-bit words, row y starting stride words after row y - 1. The panel tests
// write whole pixels here with plain fills and copies, in 8 bits a channel (0xFFRRGGBB); only a
// test with a ten-bit form writes Rgb30 words itself, and every other one is drawn in 8 bits and
// widened afterwards.
struct PixelBuffer {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0; // in pixels, at least width
    PixelFormat format = PixelFormat::Rgb32;

    bool IsEmpty() const { return pixels == nullptr || width <= 0 || height <= 0; }
    std::uint32_t* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }

    // Pixels x0 up to, not including, x1 of rows y0 up to y1, clipped to the buffer.
    void FillRect(int x0, int y0, int x1, int y1, std::uint32_t value) const
    {
        x0 = std::max(x0, 0);
        y0 = std::max(y0, 0);
        x1 = std::min(x1, width);
        y1 = std::min(y1, height);
        for (int y = y0; y < y1 && x0 < x1; ++y)
            FillSpan(Row(y) + x0, x1 - x0, value);
    }
    void FillRows(int y0, int y1, std::uint32_t value) const { FillRect(0, y0, width, y1, value); }
    // Copies a whole row's worth of pixels (width of them) to row y.
    void CopyRow(int y, const std::uint32_t* from) const { std::memcpy(Row(y), from, sizeof(std::uint32_t) * width); }
};

// The image's pixels, or an empty buffer when its format is none of those layouts. Opaque
// 0xFFRRGGBB pixels mean the same in RGB32, ARGB32 and premultiplied ARGB32, and opaque ten-bit
// ones the same in RGB30 and premultiplied A2RGB30.
PixelBuffer PixelBufferOf(QImage& image);

constexpr std::uint32_t PixelValue(Colour colour)
{
    return 0xFF000000u | (std::uint32_t{colour.red} << 16) | (std::uint32_t{colour.green} << 8) | colour.blue;
}

// Ten-bit levels (0 to 1023) as an opaque Rgb30 word.
constexpr std::uint32_t PixelValue30(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    return 0xC0000000u | (red << 20) | (green << 10) | blue;
}

// An 8-bit level on the ten-bit scale the way a depth-30 display server widens it, by repeating
// its top bits: 0 stays 0 and 255 becomes 1023.
constexpr std::uint32_t WidenLevel(std::uint32_t level) { return (level << 2) | (level >> 6); }

// An 0xFFRRGGBB pixel as the Rgb30 word with its levels widened, and back: the top 8 of each ten
// bits, which gives every widened pixel back exactly.
constexpr std::uint32_t WidenPixel(std::uint32_t pixel)
{
    return PixelValue30(WidenLevel((pixel >> 16) & 0xFF), WidenLevel((pixel >> 8) & 0xFF), WidenLevel(pixel & 0xFF));
}
constexpr std::uint32_t NarrowPixel(std::uint32_t pixel)
{
    return 0xFF000000u | ((pixel >> 22 & 0xFF) << 16) | ((pixel >> 12 & 0xFF) << 8) | (pixel >> 2 & 0xFF);
}

// Rewrites an Rgb32 buffer's pixels as Rgb30 words, or an Rgb30 buffer's as Rgb32 ones, in place,
// and says so in the returned buffer.
PixelBuffer WidenToRgb30(const PixelBuffer& buffer);
PixelBuffer NarrowToRgb32(const PixelBuffer& buffer);

// Part k of n equal parts of a length: it spans from PartStart(k) up to, not including,
// PartStart(k + 1), so the parts differ by at most one pixel and always fill the length.
constexpr int PartStart(int k, int n, int length)
{
    return static_cast<int>(static_cast<std::int64_t>(k) * length / n);
}
