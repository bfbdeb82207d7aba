/*
 * Draws the legend of the moving tests into the bottom left corner: a title with the speeds, a
 * line of measured timing, a hint and, where there is room, a graph of recent frame intervals. The
 * texts are built and measured first, since their width and the graph's decide the box's width;
 * then the ground is filled and everything is painted over it. Nothing is kept between calls, so
 * each drawing shows the timing it is handed.
 */
#include "render/panel/motion_geometry.h"
#include "render/panel/panel_context.h"
#include "render/pattern_catalogue.h"
#include "render/text_hinting.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMinWidth = 320;
constexpr int kMinHeight = 200;
constexpr int kBoxHeight = 64;
constexpr int kPadding = 8;
constexpr int kGraphWidth = MotionStatus::kIntervals; // one column per interval
constexpr int kGraphHeight = kBoxHeight - 2 * kPadding;
constexpr int kMinTextRoom = 100; // below this the graph gives way to the text
// The graph's scale ends at three frame periods; longer intervals reach its top.
constexpr double kGraphPeriods = 3.0;

// The C locale gives a decimal point whatever language the program runs in.
QString Number(double value, int decimals) { return QLocale::c().toString(value, 'f', decimals); }

// "4, 8, 16 px/frame = 240, 480, 960 px/s" for the bars; the counter moves one part a frame.
QString Speeds(std::int32_t pattern, double rate, int slowest)
{
    if (pattern != Pattern::MotionBars)
        return QCoreApplication::translate("MotionLegend", "1 part/frame = %1 parts/s").arg(Number(rate, 0));
    QStringList perFrame, perSecond;
    for (int lane = 0; lane < kMotionBarLanes; ++lane) {
        // The same function moves the squares, so the speeds written here match the ones drawn.
        const int speed = MotionBarLaneSpeed(slowest, lane);
        perFrame << QString::number(speed);
        perSecond << Number(speed * rate, 0);
    }
    return QCoreApplication::translate("MotionLegend", "%1 px/frame = %2 px/s")
        .arg(perFrame.join(QStringLiteral(", ")), perSecond.join(QStringLiteral(", ")));
}

// A dash stands for a value not known yet, so that a missing measurement is not read as 0 Hz or as
// no dropped frames. Missing synchronisation is likewise mentioned only once there is a
// measurement.
QString Timing(const MotionStatus& motion)
{
    const QString dash = QStringLiteral("\u2014");
    QString text = QCoreApplication::translate("MotionLegend", "%1 Hz measured (mode %2 Hz), %3 dropped")
                       .arg(motion.measured ? Number(motion.measuredRate, 2) : dash,
                            motion.modeRate > 0 ? Number(motion.modeRate, 2) : dash,
                            motion.measured ? QString::number(motion.dropped) : dash);
    if (motion.measured && !motion.synchronised)
        text += QCoreApplication::translate("MotionLegend", ", not synchronised to the display");
    return text;
}

QString Hint(std::int32_t pattern)
{
    return pattern == Pattern::MotionBars
               ? QCoreApplication::translate("MotionLegend", "Up/Down speed, Left/Right background. Edges should "
                                                             "stay sharp: a blur or trail is slow pixels")
               : QCoreApplication::translate("MotionLegend",
                                             "Photograph at 1/10 s: a gap is a skipped frame, a bright part a repeat");
}

// One column per interval, its height the interval in frame periods, late ones in red; a grey
// line marks one period.
void DrawGraph(QPainter& painter, QRect area, const MotionStatus& motion)
{
    painter.fillRect(area, QColor(40, 40, 40));
    // The period is in nanoseconds, as the intervals are. With no mode rate 60 Hz is assumed,
    // which also avoids a division by zero.
    const double period = motion.modeRate > 0 ? 1e9 / motion.modeRate : 1e9 / 60;
    // In an area 48 rows high one period is 16 rows. QRect's bottom() is its last row, so the line
    // lies just above a bar of exactly one period, and longer bars, painted later, cross it.
    const int onePeriod = area.bottom() - static_cast<int>(std::lround(area.height() / kGraphPeriods));
    painter.fillRect(QRect(area.left(), onePeriod, area.width(), 1), QColor(110, 110, 110));
    // The columns are aligned to the right: the last interval takes the rightmost one, and a short
    // list leaves the left side empty.
    int x = area.right() + 1 - static_cast<int>(motion.intervals.size());
    for (const MotionStatus::Interval& interval : motion.intervals) {
        const double periods = std::min(static_cast<double>(interval.nanoseconds) / period, kGraphPeriods);
        // Two periods give 32 of 48 rows. The minimum of one row keeps a very short interval
        // visible.
        const int height = std::max(1, static_cast<int>(std::lround(periods / kGraphPeriods * area.height())));
        // The colour follows the interval's dropped count, not its height, so a tall bar is not
        // red by itself.
        painter.fillRect(QRect(x, area.bottom() + 1 - height, 1, height),
                         interval.dropped > 0 ? QColor(255, 60, 60) : QColor(230, 230, 230));
        ++x;
    }
}

} // namespace

void DrawMotionLegend(const PixelBuffer& target, std::int32_t pattern, const MotionStatus& motion, int speed)
{
    if (target.width < kMinWidth || target.height < kMinHeight)
        return;
    // Until a measurement exists, the speeds per second are worked out from the mode's rate.
    const double rate = motion.measured ? motion.measuredRate : motion.modeRate;
    const QString title = QCoreApplication::translate("Pattern", PatternTitle(pattern)) + QStringLiteral("  ") +
                          Speeds(pattern, rate, speed);
    const QString timing = Timing(motion);
    const QString hint = Hint(pattern) + QCoreApplication::translate("Legend", ". A hides this");
    const QFont titleFont = LegendFont(14, true), lineFont = LegendFont(12, false);
    const QFontMetrics titleMetrics(titleFont), lineMetrics(lineFont);
    const int textWidth = std::max({titleMetrics.horizontalAdvance(title), lineMetrics.horizontalAdvance(timing),
                                    lineMetrics.horizontalAdvance(hint)});

    const int maxWidth = static_cast<int>(static_cast<std::int64_t>(target.width) * 60 / 100);
    const bool graph = maxWidth - 3 * kPadding - kGraphWidth >= kMinTextRoom;
    // With the graph there are three paddings: left of the text, between text and graph, and right
    // of the graph. Without it the middle one goes.
    const int fixed = graph ? 3 * kPadding + kGraphWidth : 2 * kPadding;
    const int boxWidth = std::min(maxWidth, textWidth + 2 + fixed); // 2: what eliding may add in rounding
    const int room = boxWidth - fixed;
    const int boxTop = target.height - kBoxHeight;
    target.FillRect(0, boxTop, boxWidth, target.height, PixelValue(RGB(0, 0, 0)));

    // The image wraps the buffer's own memory, so the painter writes straight into the target and
    // nothing is copied back. The stride counts pixels, while QImage wants bytes.
    QImage image(reinterpret_cast<uchar*>(target.pixels), target.width, target.height,
                 static_cast<qsizetype>(target.stride) * 4, QImage::Format_RGB32);
    QPainter painter(&image);
    // Glyphs can reach past their measured width or line; the clip keeps them off the test picture
    // around the box.
    painter.setClipRect(0, boxTop, boxWidth, kBoxHeight);
    painter.setPen(Qt::white);
    const int lineStep = (kBoxHeight - 2 * kPadding) / 3;
    // drawText takes the baseline, not the top of the text, hence the ascent. The second line
    // follows 18 pixels below the first, the third 16 below that.
    int baseline = boxTop + kPadding + titleMetrics.ascent();
    painter.setFont(titleFont);
    painter.drawText(QPoint(kPadding, baseline), titleMetrics.elidedText(title, Qt::ElideRight, room));
    painter.setFont(lineFont);
    baseline += lineStep + 2;
    painter.drawText(QPoint(kPadding, baseline), lineMetrics.elidedText(timing, Qt::ElideRight, room));
    baseline += lineStep;
    // Cut at the left, unlike the other two lines, so that the ending, which tells how to hide the
    // legend, survives in a narrow box.
    painter.drawText(QPoint(kPadding, baseline), lineMetrics.elidedText(hint, Qt::ElideLeft, room));
    if (graph)
        DrawGraph(painter, QRect(boxWidth - kPadding - kGraphWidth, boxTop + kPadding, kGraphWidth, kGraphHeight),
                  motion);
}
