#include "surfaces/checkup/checkup_overlay.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kArmStart = 3;
constexpr int kArmEnd = 20;

// The pixels the lines and rings cover, each once: where two overlap, the second must not turn the
// first back into the pattern's colour.
class Strokes {
public:
    explicit Strokes(QSize size) : size_(size) {}
    void Add(int x, int y)
    {
        if (x >= 0 && y >= 0 && x < size_.width() && y < size_.height())
            points_.push_back(QPoint(x, y));
    }
    void DrawInto(QImage& image)
    {
        std::sort(points_.begin(), points_.end(),
                  [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
        points_.erase(std::unique(points_.begin(), points_.end()), points_.end());
        for (const QPoint p : points_)
            image.setPixel(p, ContrastTo(image.pixel(p)));
    }

private:
    QSize size_;
    std::vector<QPoint> points_;
};

int RingRadius(qreal scale) { return std::max(6, static_cast<int>(std::lround(6 * scale))); }

QFont ReadoutFont(qreal scale)
{
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(std::max(11, static_cast<int>(std::lround(13 * scale))));
    return font;
}

// A circle one pixel thick: every pixel whose centre lies within half a pixel of the radius.
void AddRing(Strokes& strokes, DevicePoint centre, int radius)
{
    for (int dy = -radius - 1; dy <= radius + 1; ++dy)
        for (int dx = -radius - 1; dx <= radius + 1; ++dx)
            if (std::abs(std::hypot(dx, dy) - radius) < 0.5)
                strokes.Add(centre.x + dx, centre.y + dy);
}

void AddCrosshair(Strokes& strokes, DevicePoint at)
{
    for (int d = kArmStart; d <= kArmEnd; ++d) {
        strokes.Add(at.x - d, at.y);
        strokes.Add(at.x + d, at.y);
        strokes.Add(at.x, at.y - d);
        strokes.Add(at.x, at.y + d);
    }
}

void DrawMarksAndReadout(QImage& image, DevicePoint at, std::span<const DevicePoint> marks, qreal scale)
{
    Strokes strokes(image.size());
    const int radius = RingRadius(scale);
    for (const DevicePoint mark : marks)
        AddRing(strokes, mark, radius);
    AddCrosshair(strokes, at);
    strokes.DrawInto(image);

    const QRect readout = ReadoutRect(image.size(), at, scale);
    if (readout.isEmpty())
        return;
    QPainter painter(&image);
    painter.fillRect(readout, Qt::black);
    painter.setPen(Qt::white);
    painter.setFont(ReadoutFont(scale));
    painter.drawText(readout, Qt::AlignCenter, ReadoutText(at));
}

} // namespace

QRgb ContrastTo(QRgb pixel)
{
    const int luma = (299 * qRed(pixel) + 587 * qGreen(pixel) + 114 * qBlue(pixel)) / 1000;
    return luma >= 128 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
}

QString ReadoutText(DevicePoint at)
{
    //: The crosshair's position in a small box: %1 and %2 are pixel coordinates; x and y are the axes
    return QCoreApplication::translate("Checkup", "x %1  y %2").arg(at.x).arg(at.y);
}

QRect ReadoutRect(QSize image, DevicePoint at, qreal scale)
{
    // Sized for the widest position a screen can have, so the box does not jitter as it moves.
    const QFontMetrics metrics(ReadoutFont(scale));
    const int padding = static_cast<int>(std::lround(4 * scale));
    const int margin = static_cast<int>(std::lround(8 * scale));
    const QSize box(metrics.horizontalAdvance(ReadoutText({88888, 88888})) + 2 * padding,
                    metrics.height() + 2 * padding);
    const bool right = at.x < image.width() / 2;
    const bool below = at.y < image.height() / 2;
    const QRect rect(QPoint(right ? image.width() - margin - box.width() : margin,
                            below ? image.height() - margin - box.height() : margin),
                     box);
    // On a screen too small for it, the readout would cover the pixel under inspection.
    const QRect untouched(at.x - 1, at.y - 1, 3, 3);
    if (!QRect(QPoint(0, 0), image).contains(rect) || rect.intersects(untouched))
        return {};
    return rect;
}

void DrawCheckupOverlay(QImage& image, DevicePoint at, std::span<const DevicePoint> marks, qreal scale)
{
    // The painter below must address device pixels, whatever ratio the frame is shown at.
    const qreal ratio = image.devicePixelRatio();
    image.setDevicePixelRatio(1);
    DrawMarksAndReadout(image, at, marks, scale);
    image.setDevicePixelRatio(ratio);
}
