#include "surfaces/checkup/checkup_panels.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

//: The checkup's keys, four lines; the key names as printed on keyboards of the language
constexpr const char* kKeys = QT_TRANSLATE_NOOP(
    "Checkup", "Y: the step passes   \u00b7   N: it fails   \u00b7   Space or Page Down: next, verdict kept   \u00b7   "
               "Page Up: back\n"
               "Arrow keys or the mouse: move the crosshair (Shift: 10 pixels, Ctrl: 100)\n"
               "M, Enter or a click: mark a defect   \u00b7   Backspace: remove the last mark   \u00b7   C: hide the "
               "crosshair\n"
               "H: show this again   \u00b7   Esc: end the checkup and save the report");

int Scaled(qreal scale, int value) { return static_cast<int>(std::lround(value * std::max(scale, 1.0))); }

QFont PanelFont(qreal scale, int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(Scaled(scale, pixels));
    font.setBold(bold);
    return font;
}

struct Paragraph {
    QString text;
    QFont font;
    QColor colour;
};

// A dark box in the middle of the image with the paragraphs one below the other, wrapped to its
// width. On a screen too small for all of it the box takes the whole screen and the end is cut.
void DrawBox(QImage& image, const std::vector<Paragraph>& paragraphs, qreal scale)
{
    const qreal ratio = image.devicePixelRatio();
    image.setDevicePixelRatio(1); // device pixels, whatever ratio the frame is shown at
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        const int padding = Scaled(scale, 24);
        const int gap = Scaled(scale, 12);
        const int width = std::min(image.width(), Scaled(scale, 760));
        const int textWidth = std::max(1, width - 2 * padding);
        std::vector<QRect> bounds;
        int height = 2 * padding;
        for (const Paragraph& paragraph : paragraphs) {
            painter.setFont(paragraph.font);
            bounds.push_back(painter.boundingRect(QRect(0, 0, textWidth, 100000), Qt::TextWordWrap, paragraph.text));
            height += bounds.back().height() + gap;
        }
        height = std::min(height - gap, image.height());
        const QRect box((image.width() - width) / 2, (image.height() - height) / 2, width, height);
        painter.fillRect(box, QColor(24, 24, 24));
        painter.setPen(QColor(120, 120, 120));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.setClipRect(box);
        int y = box.top() + padding;
        for (std::size_t i = 0; i < paragraphs.size(); ++i) {
            painter.setFont(paragraphs[i].font);
            painter.setPen(paragraphs[i].colour);
            painter.drawText(QRect(box.left() + padding, y, textWidth, bounds[i].height()), Qt::TextWordWrap,
                             paragraphs[i].text);
            y += bounds[i].height() + gap;
        }
    }
    image.setDevicePixelRatio(ratio);
}

// The steps' texts are whole string literals, marked for translation where the table holds them.
QString Text(std::string_view text)
{
    return QCoreApplication::translate("Checkup",
                                       QByteArray(text.data(), static_cast<qsizetype>(text.size())).constData());
}

} // namespace

void DrawInstructionPanel(QImage& image, int step, int stepCount, const CheckupStep& text, const QString& notice,
                          qreal scale)
{
    std::vector<Paragraph> paragraphs;
    //: %1 is the step's number, %2 how many steps there are, %3 the step's title
    paragraphs.push_back(
        {QCoreApplication::translate("Checkup", "Step %1 of %2: %3").arg(step + 1).arg(stepCount).arg(Text(text.title)),
         PanelFont(scale, 26, true), Qt::white});
    if (!notice.isEmpty())
        paragraphs.push_back({notice, PanelFont(scale, 16, true), QColor(255, 200, 80)});
    paragraphs.push_back({Text(text.lookFor), PanelFont(scale, 17), Qt::white});
    //: %1 says what a good panel shows in this step
    paragraphs.push_back({QCoreApplication::translate("Checkup", "Good: %1").arg(Text(text.good)), PanelFont(scale, 17),
                          QColor(170, 230, 170)});
    paragraphs.push_back({QCoreApplication::translate("Checkup", kKeys), PanelFont(scale, 13), QColor(200, 200, 200)});
    paragraphs.push_back({QCoreApplication::translate("Checkup", "Press any key to look at the pattern."),
                          PanelFont(scale, 13, true), QColor(200, 200, 200)});
    DrawBox(image, paragraphs, scale);
}

void DrawSummaryPanel(QImage& image, const CheckupSummary& summary, const QString& status, qreal scale)
{
    image.fill(Qt::black);
    DrawBox(image,
            {
                {QCoreApplication::translate("Checkup", "Checkup finished"), PanelFont(scale, 26, true), Qt::white},
                //: %1 to %4 are counts of steps and of defects
                {QCoreApplication::translate("Checkup", "Passed: %1   Failed: %2   Skipped: %3   Defects marked: %4")
                     .arg(summary.passed)
                     .arg(summary.failed)
                     .arg(summary.skipped)
                     .arg(summary.defects),
                 PanelFont(scale, 18), Qt::white},
                {status, PanelFont(scale, 15), QColor(200, 200, 200)},
                {QCoreApplication::translate("Checkup", "Press any key or click to close."), PanelFont(scale, 13, true),
                 QColor(200, 200, 200)},
            },
            scale);
}

QString PausedText()
{
    return QCoreApplication::translate(
        "Checkup", "Paused to protect the panel from a static picture. Press a key or click to go on.");
}

void DrawPausedScreen(QImage& image, qreal scale)
{
    image.fill(Qt::black);
    const qreal ratio = image.devicePixelRatio();
    image.setDevicePixelRatio(1);
    {
        QPainter painter(&image);
        painter.setFont(PanelFont(scale, 16));
        painter.setPen(QColor(150, 150, 150)); // dim: it may stay up for long
        painter.drawText(image.rect(), Qt::AlignCenter, PausedText());
    }
    image.setDevicePixelRatio(ratio);
}
