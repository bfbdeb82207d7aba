#pragma once

#include "render/panel/pixel_buffer.h"

#include <QImage>
#include <QString>

#include <cstdint>

// Text that belongs to a test, as opposed to the legend: a line in Liberation Sans at a size in
// device pixels, hinted as every other text of the renderer. Anti-aliased it is grey-scale, never
// sub-pixel; without anti-aliasing every pixel is ink or ground, so a test can hold exactly two
// colours.
struct TextStyle {
    int pixelSize = 14;
    bool antialiased = true;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A line's height in pixels (ascent + descent) and a text's advance in that style.
int TextLineHeight(TextStyle style);
int TextAdvance(const QString& text, TextStyle style);

// The text white on black, one line high, its baseline at the ascent, as wide as the text or
// maxWidth if that is less; kept for the next paint. Without anti-aliasing every pixel is white
// or black.
QImage TextImage(const QString& text, TextStyle style, int maxWidth);

// Writes a text image with its top left corner at (left, top), clipped to the buffer: where the
// image is lit, `ink`, elsewhere `ground`. Blended draws the edges of anti-aliased glyphs in
// between; in two colours takes an image made without anti-aliasing, every pixel of which is
// white or black.
void PutTextBlended(const PixelBuffer& target, const QImage& text, int left, int top, std::uint32_t ink,
                    std::uint32_t ground);
void PutTextInTwoColours(const PixelBuffer& target, const QImage& text, int left, int top, std::uint32_t ink,
                         std::uint32_t ground);

// A name in white on an opaque black box whose top left corner is at (left, top), `padding`
// pixels around the text; drawn only when the box fits within right and bottom. The program's
// voice, like the legend: unmasked. Returns whether it was drawn.
bool PutLabel(const PixelBuffer& target, const QString& name, int left, int top, int right, int bottom,
              int padding = 4);
