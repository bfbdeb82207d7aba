#include "render/panel/text_image.h"

#include "render/panel/kept_images.h"
#include "render/text_hinting.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

QFont TextFont(TextStyle style)
{
    QFont font = LegendFont(style.pixelSize, false);
    if (!style.antialiased)
        font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

struct TextKey {
    QString text;
    TextStyle style;
    int maxWidth;
    friend bool operator==(const TextKey&, const TextKey&) = default;
};

// The channel a text image's coverage is read from: white ink lights all three alike.
int Coverage(QRgb pixel) { return qGreen(pixel); }

// Writes mix(pixel) for each pixel of the text image that lies on the buffer.
template <class Mix> void PutText(const PixelBuffer& target, const QImage& text, int left, int top, Mix mix)
{
    const int x0 = std::max(left, 0), x1 = std::min(left + text.width(), target.width);
    const int y0 = std::max(top, 0), y1 = std::min(top + text.height(), target.height);
    for (int y = y0; y < y1; ++y) {
        const auto* from = reinterpret_cast<const std::uint32_t*>(text.constScanLine(y - top)) - left;
        std::uint32_t* to = target.Row(y);
        for (int x = x0; x < x1; ++x)
            to[x] = mix(from[x]);
    }
}

std::uint32_t Blend(std::uint32_t ink, std::uint32_t ground, int coverage)
{
    std::uint32_t pixel = 0xFF000000u;
    for (const int shift : {16, 8, 0}) {
        const int i = static_cast<int>(ink >> shift & 0xFF), g = static_cast<int>(ground >> shift & 0xFF);
        pixel |= static_cast<std::uint32_t>(g + ((i - g) * coverage + 127) / 255) << shift;
    }
    return pixel;
}

} // namespace

int TextLineHeight(TextStyle style)
{
    const QFontMetrics metrics(TextFont(style));
    return metrics.ascent() + metrics.descent();
}

int TextAdvance(const QString& text, TextStyle style) { return QFontMetrics(TextFont(style)).horizontalAdvance(text); }

QImage TextImage(const QString& text, TextStyle style, int maxWidth)
{
    static KeptImages<TextKey> kept(32);
    return kept.Get({text, style, maxWidth}, [&] {
        const QFont font = TextFont(style);
        const QFontMetrics metrics(font);
        QImage image(std::max(1, std::min(maxWidth, metrics.horizontalAdvance(text))),
                     metrics.ascent() + metrics.descent(), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QPoint(0, metrics.ascent()), text);
        painter.end();
        // Without anti-aliasing every pixel is made all ink or all ground, whatever the font
        // engine left at the edges, so that it can be written with masks.
        if (!style.antialiased)
            for (int y = 0; y < image.height(); ++y) {
                auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
                for (int x = 0; x < image.width(); ++x)
                    row[x] = Coverage(row[x]) >= 128 ? 0xFFFFFFFFu : 0xFF000000u;
            }
        return image;
    });
}

void PutTextBlended(const PixelBuffer& target, const QImage& text, int left, int top, std::uint32_t ink,
                    std::uint32_t ground)
{
    PutText(target, text, left, top, [&](std::uint32_t pixel) {
        const int coverage = Coverage(pixel);
        return coverage == 0 ? ground : coverage == 255 ? ink : Blend(ink, ground, coverage);
    });
}

void PutTextInTwoColours(const PixelBuffer& target, const QImage& text, int left, int top, std::uint32_t ink,
                         std::uint32_t ground)
{
    // Ink where the image is white (every bit set), ground where black (only the alpha bits,
    // which ink and ground share): no branch, so a band of text costs little more than a fill.
    const std::uint32_t difference = ink ^ ground;
    PutText(target, text, left, top, [&](std::uint32_t pixel) { return ground ^ (difference & pixel); });
}

bool PutLabel(const PixelBuffer& target, const QString& name, int left, int top, int right, int bottom, int padding)
{
    const QImage text = TextImage(name, TextStyle{}, right - left);
    const int boxRight = left + text.width() + 2 * padding, boxBottom = top + text.height() + 2 * padding;
    if (boxRight > right || boxBottom > bottom)
        return false;
    target.FillRect(left, top, boxRight, boxBottom, PixelValue(RGB(0, 0, 0)));
    PutTextBlended(target, text, left + padding, top + padding, PixelValue(RGB(255, 255, 255)),
                   PixelValue(RGB(0, 0, 0)));
    return true;
}
