#include "render/panel/panel_context.h"
#include "render/text_hinting.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <deque>
#include <mutex>
#include <string>

namespace {

constexpr int kMinWidth = 320;
constexpr int kMinHeight = 200;
constexpr int kBoxHeight = 64;
constexpr int kWarningHeight = 20; // a line more under the hint
constexpr int kPadding = 10;
// Ends every hint, and survives when the hint must be cut short to fit.
constexpr const char* kHowToHide = QT_TRANSLATE_NOOP("Legend", ". A hides this");
constexpr const char* kCutHowToHide = QT_TRANSLATE_NOOP("Legend", " A hides this");

// The box as it is drawn onto a buffer maxWidth pixels wide at most; the warning, when not empty,
// in a line of its own under the hint.
QImage LegendBox(const QString& title, const QString& hint, const QString& warning, int maxWidth)
{
    const QFont titleFont = LegendFont(20, true), hintFont = LegendFont(14, false);
    const QFontMetrics titleMetrics(titleFont), hintMetrics(hintFont);
    const QString howToHide = QCoreApplication::translate("Legend", kHowToHide);
    const QString cutHowToHide = QCoreApplication::translate("Legend", kCutHowToHide);
    // Measured apart, as they are put together; a pixel to spare against rounding.
    const int hintWidth = hintMetrics.horizontalAdvance(hint) + hintMetrics.horizontalAdvance(howToHide) + 1;
    const int textWidth =
        std::max({titleMetrics.horizontalAdvance(title) + 1, hintWidth, hintMetrics.horizontalAdvance(warning) + 1});
    const int boxWidth = std::min(maxWidth, textWidth + 2 * kPadding);
    const int room = boxWidth - 2 * kPadding;
    const QString shownHint =
        hintWidth <= room
            ? hint + howToHide
            : hintMetrics.elidedText(hint, Qt::ElideRight, room - hintMetrics.horizontalAdvance(cutHowToHide)) +
                  cutHowToHide;

    const int warningHeight = warning.isEmpty() ? 0 : kWarningHeight;
    QImage box(boxWidth, kBoxHeight + warningHeight, QImage::Format_RGB32);
    box.fill(Qt::black);
    QPainter painter(&box);
    painter.setPen(Qt::white);
    painter.setFont(titleFont);
    painter.drawText(QPoint(kPadding, kPadding + titleMetrics.ascent()),
                     titleMetrics.elidedText(title, Qt::ElideRight, room));
    painter.setFont(hintFont);
    painter.drawText(QPoint(kPadding, kBoxHeight - kPadding - hintMetrics.descent()), shownHint);
    if (!warning.isEmpty()) {
        // Amber, as the checkup's warnings: the one line in the box that is not about the test.
        painter.setPen(QColor(255, 200, 80));
        painter.drawText(QPoint(kPadding, box.height() - kPadding - hintMetrics.descent()),
                         hintMetrics.elidedText(warning, Qt::ElideRight, room));
    }
    return box;
}

// Laying out text costs more than filling a screen with a solid field, and the legend is drawn
// again at every paint: the last few boxes are kept.
class LegendCache {
public:
    QImage Box(const char* title, const char* hint, const char* warning, int maxWidth)
    {
        const std::string warningText = warning ? warning : "";
        const std::lock_guard lock(mutex_);
        for (const Entry& entry : entries_)
            if (entry.title == title && entry.hint == hint && entry.warning == warningText &&
                entry.maxWidth == maxWidth)
                return entry.box;
        if (entries_.size() == kEntries)
            entries_.pop_front();
        entries_.push_back(
            {title, hint, warningText, maxWidth,
             LegendBox(QCoreApplication::translate("Pattern", title), QCoreApplication::translate("Pattern", hint),
                       QString::fromStdString(warningText), maxWidth)});
        return entries_.back().box;
    }

private:
    struct Entry {
        std::string title;
        std::string hint;
        std::string warning;
        int maxWidth;
        QImage box;
    };
    static constexpr std::size_t kEntries = 8;
    std::mutex mutex_;
    std::deque<Entry> entries_;
};

} // namespace

// The legend is the program's voice, not part of the test: its colours ignore the channel masks,
// so it stays readable with any channel off. It is never wider than 60 % of the buffer, cutting
// its texts short to fit, and keeps to the bottom left corner.
int LegendTop(const PixelBuffer& target, bool warning)
{
    return target.width < kMinWidth || target.height < kMinHeight
               ? target.height
               : target.height - kBoxHeight - (warning ? kWarningHeight : 0);
}

void DrawLegend(const PixelBuffer& target, const char* title, const char* hint, const char* warning)
{
    if (LegendTop(target) == target.height)
        return;
    static LegendCache cache;
    const int maxWidth = static_cast<int>(static_cast<std::int64_t>(target.width) * 60 / 100);
    const QImage box = cache.Box(title, hint, warning, maxWidth);
    const int top = target.height - box.height();
    for (int y = 0; y < box.height(); ++y) {
        const auto* from = reinterpret_cast<const std::uint32_t*>(box.constScanLine(y));
        std::uint32_t* to = target.Row(top + y);
        if (target.format == PixelFormat::Rgb30)
            std::transform(from, from + box.width(), to, WidenPixel);
        else
            std::memcpy(to, from, sizeof(std::uint32_t) * box.width());
    }
}
