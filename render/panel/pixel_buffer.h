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

// Device pixels as 0xFFRRGGBB words (the layout of QImage::Format_RGB32), row y starting stride
// words after row y - 1. The panel tests write whole pixels here with plain fills and copies.
struct PixelBuffer {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0; // in pixels, at least width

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

// The image's pixels, or an empty buffer when its format is not a 32-bit one in that layout.
// Opaque 0xFFRRGGBB pixels mean the same in RGB32, ARGB32 and premultiplied ARGB32.
PixelBuffer PixelBufferOf(QImage& image);

constexpr std::uint32_t PixelValue(Colour colour)
{
    return 0xFF000000u | (std::uint32_t{colour.red} << 16) | (std::uint32_t{colour.green} << 8) | colour.blue;
}

// Part k of n equal parts of a length: it spans from PartStart(k) up to, not including,
// PartStart(k + 1), so the parts differ by at most one pixel and always fill the length.
constexpr int PartStart(int k, int n, int length)
{
    return static_cast<int>(static_cast<std::int64_t>(k) * length / n);
}
