#include "app/checkup/defect_map.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr double kMapSide = 800;     // the longer side of the map
constexpr double kRingRadius = 6;    // a ring's centre line; its pen is 2 wide
constexpr double kRingReach = 7.5;   // how far a ring's ink reaches, with a little room
constexpr double kFirstGap = 8;      // from a ring's centre to the nearest edge of its number
constexpr int kFartherSteps = 40;    // how many times a number may move one line farther out
constexpr double kNumberPadding = 1; // either side of the digits, so two numbers never touch

QFont MapFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    return font;
}

// How much of a ring's ink the rectangle covers: nothing, or how deep it reaches in.
double RingCover(const QRectF& rect, const QPointF& centre)
{
    const double x = std::clamp(centre.x(), rect.left(), rect.right());
    const double y = std::clamp(centre.y(), rect.top(), rect.bottom());
    const double distance = std::hypot(centre.x() - x, centre.y() - y);
    return distance < kRingReach ? kRingReach - distance : 0;
}

double Overlap(const QRectF& a, const QRectF& b)
{
    const QRectF common = a.intersected(b);
    return common.isEmpty() ? 0 : common.width() * common.height();
}

// The number's rectangle `gap` from the ring's centre in the direction (dx, dy), each -1, 0 or 1.
QRectF Beside(const QPointF& centre, QSizeF size, double gap, int dx, int dy)
{
    // Diagonally the corner nearest the ring sits at `gap` from it, not `gap` along each axis.
    const double along = dx != 0 && dy != 0 ? gap * M_SQRT1_2 : gap;
    const double left = dx > 0   ? centre.x() + along
                        : dx < 0 ? centre.x() - along - size.width()
                                 : centre.x() - size.width() / 2;
    const double top = dy > 0   ? centre.y() + along
                       : dy < 0 ? centre.y() - along - size.height()
                                : centre.y() - size.height() / 2;
    return QRectF(QPointF(left, top), size);
}

// The eight sides of a ring, those facing the middle of the map first, so that a number stays
// on the map and reads towards the middle, as it always did.
std::array<QPoint, 8> SidesTowards(const QPointF& centre, const QPointF& middle)
{
    std::array<QPoint, 8> sides = {QPoint(1, 1), QPoint(1, -1), QPoint(-1, 1), QPoint(-1, -1),
                                   QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1),  QPoint(0, -1)};
    const QPointF inwards = middle - centre;
    const auto facing = [&inwards](QPoint side) {
        const double length = std::hypot(side.x(), side.y());
        // Right or left of the middle, above or below it: a sign is enough.
        return ((inwards.x() > 0) - (inwards.x() < 0)) * side.x() / length +
               ((inwards.y() > 0) - (inwards.y() < 0)) * side.y() / length;
    };
    std::stable_sort(sides.begin(), sides.end(), [&facing](QPoint a, QPoint b) { return facing(a) > facing(b); });
    return sides;
}

} // namespace

DefectMapLayout LayOutDefectMap(const CheckupReport& report)
{
    const int screenWidth = report.screen.width > 0 ? report.screen.width : 1920;
    const int screenHeight = report.screen.height > 0 ? report.screen.height : 1080;
    const double scale = kMapSide / std::max(screenWidth, screenHeight);
    DefectMapLayout layout;
    layout.size = QSize(std::max(1, static_cast<int>(std::lround(screenWidth * scale))),
                        std::max(1, static_cast<int>(std::lround(screenHeight * scale))));
    for (const CheckupStepResult& step : report.steps)
        for (const DevicePoint defect : step.defects)
            layout.marks.emplace_back((defect.x + 0.5) * scale, (defect.y + 0.5) * scale);

    const QFontMetricsF metrics(MapFont());
    const QRectF inside = QRectF(QPointF(0, 0), QSizeF(layout.size)).adjusted(1, 1, -1, -1);
    const QPointF middle(layout.size.width() / 2.0, layout.size.height() / 2.0);
    for (std::size_t i = 0; i < layout.marks.size(); ++i) {
        const QPointF centre = layout.marks[i];
        const QString text = QString::number(i + 1);
        const QSizeF size(metrics.horizontalAdvance(text) + 2 * kNumberPadding, metrics.height());
        // What a place covers: numbers placed before it and any ring, and what lies off the map.
        const auto cover = [&](const QRectF& place) {
            double covered = 0;
            for (const QRectF& number : layout.numbers)
                covered += Overlap(place, number);
            for (const QPointF& mark : layout.marks)
                covered += RingCover(place, mark) * size.height();
            return covered + (place.width() * place.height() - Overlap(place, inside)) * 4;
        };
        const std::array<QPoint, 8> sides = SidesTowards(centre, middle);
        QRectF best;
        double bestCover = std::numeric_limits<double>::infinity();
        int bestStep = 0;
        for (int step = 0; step <= kFartherSteps && bestCover > 0; ++step)
            for (const QPoint side : sides) {
                const QRectF place = Beside(centre, size, kFirstGap + step * size.height(), side.x(), side.y());
                if (const double covered = cover(place); covered < bestCover) {
                    best = place;
                    bestCover = covered;
                    bestStep = step;
                    if (covered == 0)
                        break;
                }
            }
        layout.numbers.push_back(best);
        layout.movedAway.push_back(bestStep > 0);
    }
    return layout;
}

QImage DrawDefectMap(const DefectMapLayout& layout)
{
    QImage map(layout.size, QImage::Format_RGB32);
    map.fill(QColor(0x30, 0x30, 0x30));
    QPainter painter(&map);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0x90, 0x90, 0x90));
    painter.drawRect(QRectF(0.5, 0.5, layout.size.width() - 1, layout.size.height() - 1));
    // A number moved off its ring is tied to it by a thin line, drawn under every ring and number.
    painter.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
    for (std::size_t i = 0; i < layout.marks.size(); ++i) {
        if (!layout.movedAway[i])
            continue;
        const QPointF centre = layout.marks[i];
        const QRectF& number = layout.numbers[i];
        const QPointF near(std::clamp(centre.x(), number.left(), number.right()),
                           std::clamp(centre.y(), number.top(), number.bottom()));
        QLineF tie(centre, near);
        tie.setP1(tie.pointAt(kRingReach / std::max(tie.length(), kRingReach)));
        painter.drawLine(tie);
    }
    painter.setPen(QPen(QColor(0xff, 0x40, 0x40), 2));
    for (const QPointF& centre : layout.marks)
        painter.drawEllipse(centre, kRingRadius, kRingRadius);
    painter.setFont(MapFont());
    painter.setPen(Qt::white);
    for (std::size_t i = 0; i < layout.numbers.size(); ++i)
        painter.drawText(layout.numbers[i], Qt::AlignCenter, QString::number(i + 1));
    painter.end();
    return map;
}

QByteArray DefectMapPng(const CheckupReport& report)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    DrawDefectMap(LayOutDefectMap(report)).save(&buffer, "PNG");
    return png;
}
