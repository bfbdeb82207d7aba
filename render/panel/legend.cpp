#include "render/panel/panel_context.h"
#include "render/text_hinting.h"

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
constexpr int kPadding = 10;
// Ends every hint, and survives when the hint must be cut short to fit.
constexpr const char* kHowToHide = ". A hides this";
constexpr const char* kCutHowToHide = " A hides this";

// The box as it is drawn onto a buffer maxWidth pixels wide at most.
QImage LegendBox(const QString& title, const QString& hint, int maxWidth)
{
    const QFont titleFont = LegendFont(20, true), hintFont = LegendFont(14, false);
    const QFontMetrics titleMetrics(titleFont), hintMetrics(hintFont);
    const QString howToHide = QString::fromLatin1(kHowToHide);
    // Measured apart, as they are put together; a pixel to spare against rounding.
    const int hintWidth = hintMetrics.horizontalAdvance(hint) + hintMetrics.horizontalAdvance(howToHide) + 1;
    const int textWidth = std::max(titleMetrics.horizontalAdvance(title) + 1, hintWidth);
    const int boxWidth = std::min(maxWidth, textWidth + 2 * kPadding);
    const int room = boxWidth - 2 * kPadding;
    const QString shownHint =
        hintWidth <= room
            ? hint + howToHide
            : hintMetrics.elidedText(hint, Qt::ElideRight,
                                     room - hintMetrics.horizontalAdvance(QString::fromLatin1(kCutHowToHide))) +
                  QString::fromLatin1(kCutHowToHide);

    QImage box(boxWidth, kBoxHeight, QImage::Format_RGB32);
    box.fill(Qt::black);
    QPainter painter(&box);
    painter.setPen(Qt::white);
    painter.setFont(titleFont);
    painter.drawText(QPoint(kPadding, kPadding + titleMetrics.ascent()),
                     titleMetrics.elidedText(title, Qt::ElideRight, room));
    painter.setFont(hintFont);
    painter.drawText(QPoint(kPadding, kBoxHeight - kPadding - hintMetrics.descent()), shownHint);
    return box;
}

// Laying out text costs more than filling a screen with a solid field, and the legend is drawn
// again at every paint: the last few boxes are kept.
class LegendCache {
public:
    QImage Box(const char* title, const char* hint, int maxWidth)
    {
        const std::lock_guard lock(mutex_);
        for (const Entry& entry : entries_)
            if (entry.title == title && entry.hint == hint && entry.maxWidth == maxWidth)
                return entry.box;
        if (entries_.size() == kEntries)
            entries_.pop_front();
        entries_.push_back({title, hint, maxWidth,
                            LegendBox(QCoreApplication::translate("Pattern", title),
                                      QCoreApplication::translate("Pattern", hint), maxWidth)});
        return entries_.back().box;
    }

private:
    struct Entry {
        std::string title;
        std::string hint;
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
int LegendTop(const PixelBuffer& target)
{
    return target.width < kMinWidth || target.height < kMinHeight ? target.height : target.height - kBoxHeight;
}

void DrawLegend(const PixelBuffer& target, const char* title, const char* hint)
{
    if (LegendTop(target) == target.height)
        return;
    static LegendCache cache;
    const int maxWidth = static_cast<int>(static_cast<std::int64_t>(target.width) * 60 / 100);
    const QImage box = cache.Box(title, hint, maxWidth);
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
