#include "render/panel/panel_context.h"

#include "render/text_hinting.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <array>

namespace {

constexpr const char* kSentence = "The quick brown fox jumps over the lazy dog 0123456789";
constexpr std::array<int, 10> kPixelSizes = {8, 9, 10, 11, 12, 14, 16, 18, 20, 24};
constexpr std::array<const char*, 2> kFamilies = {"Liberation Sans", "Liberation Mono"};
constexpr int kMargin = 16;

QFont TextFont(const char* family, int pixelSize)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    // Greyscale antialiasing: coloured fringes would be the program's, not the panel's.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(kRendererHinting);
    return font;
}

} // namespace

// Text at small sizes, dark on light in the left half and light on dark in the right, shows blur
// from scaling and the fringes of a panel's subpixel order.
void DrawSharpnessText(const PanelContext& context)
{
    const PixelBuffer& target = context.target;
    const int middle = target.width / 2;
    const std::uint32_t light = context.Grey(255), dark = context.Grey(0);
    target.FillRect(0, 0, middle, target.height, light);
    target.FillRect(middle, 0, target.width, target.height, dark);

    QImage image(reinterpret_cast<uchar*>(target.pixels), target.width, target.height,
                 static_cast<qsizetype>(target.stride) * 4, QImage::Format_RGB32);
    QPainter painter(&image);
    struct Half {
        QRect area;
        QRgb ink;
    };
    const Half halves[] = {{QRect(0, 0, middle, target.height), dark},
                           {QRect(middle, 0, target.width - middle, target.height), light}};
    for (const Half& half : halves) {
        if (half.area.isEmpty())
            continue;
        painter.setClipRect(half.area);
        painter.setPen(QColor::fromRgb(half.ink));
        // Each line's top lies 1.5 times its size below the previous line's top.
        double top = half.area.top() + kMargin;
        for (const char* family : kFamilies) {
            for (int size : kPixelSizes) {
                const QFont font = TextFont(family, size);
                painter.setFont(font);
                const int baseline = static_cast<int>(top) + QFontMetrics(font).ascent();
                painter.drawText(QPoint(half.area.left() + kMargin, baseline), QString::fromLatin1(kSentence));
                top += 1.5 * size;
            }
        }
    }
}
