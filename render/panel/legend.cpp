#include "render/panel/panel_context.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kMinWidth = 320;
constexpr int kMinHeight = 200;
constexpr int kBoxHeight = 64;
constexpr int kPadding = 10;
// Ends every hint, and survives when the hint must be cut short to fit.
constexpr const char* kHowToHide = ". A hides this";

QFont LegendFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return font;
}

} // namespace

// The legend is the program's voice, not part of the test: its colours ignore the channel masks,
// so it stays readable with any channel off. It is never wider than 60 % of the buffer, eliding
// its texts to fit, and keeps to the bottom left corner.
void DrawLegend(const PixelBuffer& target, const char* title, const char* hint)
{
    if (target.width < kMinWidth || target.height < kMinHeight)
        return;
    const QFont titleFont = LegendFont(20, true), hintFont = LegendFont(14, false);
    const QFontMetrics titleMetrics(titleFont), hintMetrics(hintFont);
    const QString titleText = QString::fromUtf8(title), hintText = QString::fromUtf8(hint);
    const QString howToHide = QString::fromLatin1(kHowToHide);

    const int maxWidth = static_cast<int>(static_cast<std::int64_t>(target.width) * 60 / 100);
    const int textWidth =
        std::max(titleMetrics.horizontalAdvance(titleText), hintMetrics.horizontalAdvance(hintText + howToHide));
    const int boxWidth = std::min(maxWidth, textWidth + 2 * kPadding);
    const int boxTop = target.height - kBoxHeight;
    target.FillRect(0, boxTop, boxWidth, target.height, PixelValue(RGB(0, 0, 0)));

    QImage image(reinterpret_cast<uchar*>(target.pixels), target.width, target.height,
                 static_cast<qsizetype>(target.stride) * 4, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setClipRect(0, boxTop, boxWidth, kBoxHeight);
    painter.setPen(Qt::white);
    const int room = boxWidth - 2 * kPadding;
    painter.setFont(titleFont);
    painter.drawText(QPoint(kPadding, boxTop + kPadding + titleMetrics.ascent()),
                     titleMetrics.elidedText(titleText, Qt::ElideRight, room));
    painter.setFont(hintFont);
    painter.drawText(QPoint(kPadding, target.height - kPadding - hintMetrics.descent()),
                     hintMetrics.elidedText(hintText, Qt::ElideRight, room - hintMetrics.horizontalAdvance(howToHide)) +
                         howToHide);
}
