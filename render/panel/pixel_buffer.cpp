/*
 * Views a QImage's memory as a PixelBuffer and converts a buffer's words between the 8-bit and
 * ten-bit layouts, both directions sharing one loop that works in place.
 */
#include "render/panel/pixel_buffer.h"

#include <QImage>

PixelBuffer PixelBufferOf(QImage& image)
{
    if (image.isNull())
        return {};
    PixelFormat layout;
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        layout = PixelFormat::Rgb32;
        break;
    case QImage::Format_RGB30:
    case QImage::Format_A2RGB30_Premultiplied:
        layout = PixelFormat::Rgb30;
        break;
    default:
        return {};
    }
    // The buffer owns nothing, so the image must outlive it. bits() first detaches an image that
    // shares its data, so drawing changes this image alone.
    return {reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
            static_cast<int>(image.bytesPerLine() / 4), layout};
}

namespace {

template <std::uint32_t (*convert)(std::uint32_t)>
PixelBuffer Rewritten(const PixelBuffer& buffer, PixelFormat from, PixelFormat to)
{
    // Skipping any other format keeps a second widening from shifting levels that are already ten
    // bits wide.
    if (buffer.format != from)
        return buffer;
    for (int y = 0; y < buffer.height; ++y) {
        std::uint32_t* row = buffer.Row(y);
        for (int x = 0; x < buffer.width; ++x)
            row[x] = convert(row[x]);
    }
    // Only this copy carries the new format; the caller's own struct still names the old one.
    PixelBuffer rewritten = buffer;
    rewritten.format = to;
    return rewritten;
}

} // namespace

PixelBuffer WidenToRgb30(const PixelBuffer& buffer)
{
    return Rewritten<WidenPixel>(buffer, PixelFormat::Rgb32, PixelFormat::Rgb30);
}

PixelBuffer NarrowToRgb32(const PixelBuffer& buffer)
{
    return Rewritten<NarrowPixel>(buffer, PixelFormat::Rgb30, PixelFormat::Rgb32);
}
