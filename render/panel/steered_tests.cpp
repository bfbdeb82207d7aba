/*
 * Draws a chosen colour, over the whole buffer or in a window on black, and a white window of a
 * chosen share. The picture and the legend's size text take their rectangle from the same call
 * with the same arguments, so the text names the size that is drawn. The picture has to come
 * first, because its fills cover the whole buffer and would wipe out the legend.
 */
#include "render/panel/panel_context.h"
#include "render/panel/window_share.h"
#include "render/pattern_catalogue.h"

#include <QCoreApplication>
#include <QString>

// The tests a user steers with keys of their own; their legends name the values and the keys.

namespace {

// The black parts go around the window, not under it, so nothing needs clearing first. With a
// window from (25, 25) to (75, 75) in 100 x 100 pixels, rows 0 to 24 and 75 to 99 are all black,
// and rows 25 to 74 are black, colour, black, 25, 50 and 25 pixels wide.
void DrawWindowOnBlack(const PanelContext& context, std::uint32_t colour)
{
    const PixelBuffer& target = context.target;
    const PixelRect window = WindowShareRect(target.width, target.height, context.choices.windowPercent);
    const std::uint32_t black = context.Grey(0);
    target.FillRows(0, window.y0, black);
    // Row by row, so each row's pixels are written in one sweep through memory.
    for (int y = window.y0; y < window.y1; ++y) {
        // Where the window reaches the buffer's edge, the side fill is empty and FillRect writes
        // nothing.
        target.FillRect(0, y, window.x0, y + 1, black);
        target.FillRect(window.x0, y, window.x1, y + 1, colour);
        target.FillRect(window.x1, y, target.width, y + 1, black);
    }
    target.FillRows(window.y1, target.height, black);
}

QString WindowSize(const PanelContext& context)
{
    const PixelRect window =
        WindowShareRect(context.target.width, context.target.height, context.choices.windowPercent);
    // x1 and y1 lie just past the window, so plain differences give its size. The lone % has no
    // digit after it, so arg() leaves it in the text.
    return QCoreApplication::translate("SteeredTests", "%1 % of the area: %2 x %3 pixels")
        .arg(context.choices.windowPercent)
        .arg(window.x1 - window.x0)
        .arg(window.y1 - window.y0);
}

QString SelectedChannels(ColourChannels selected)
{
    switch (selected) {
    case ColourChannels::Red:
        return QCoreApplication::translate("SteeredTests", "red");
    case ColourChannels::Green:
        return QCoreApplication::translate("SteeredTests", "green");
    case ColourChannels::Blue:
        return QCoreApplication::translate("SteeredTests", "blue");
    // Leaves the switch for the return below it, which also serves a value outside the
    // enumerators.
    case ColourChannels::All:
        break;
    }
    return QCoreApplication::translate("SteeredTests", "all");
}

void DrawSteeredLegend(const PanelContext& context, const QString& title, const QString& hint)
{
    // The UTF-8 bytes are temporaries that last only until this call returns.
    if (context.texts)
        DrawLegend(context.target, title.toUtf8().constData(), hint.toUtf8().constData());
}

} // namespace

void DrawCustomColour(const PanelContext& context)
{
    const TestChoices& choices = context.choices;
    const Colour colour = choices.customColour;
    const std::uint32_t masked = context.Masked(colour.red, colour.green, colour.blue);
    if (choices.colourInWindow)
        DrawWindowOnBlack(context, masked);
    else
        context.target.FillRows(0, context.target.height, masked);
    // The masks affect only the fill; the title gives the levels as they were chosen.
    const QString title = QCoreApplication::translate("SteeredTests", "Custom colour  %1, %2, %3  %4")
                              .arg(colour.red)
                              .arg(colour.green)
                              .arg(colour.blue)
                              .arg(QString::fromStdString(HexColourCode(colour)));
    QString hint = QCoreApplication::translate("SteeredTests", "Up/Down change %1 (Shift: by 16), Left/Right "
                                                               "the channel, Space field or window, Enter a code")
                       .arg(SelectedChannels(choices.selected));
    if (choices.colourInWindow)
        hint = WindowSize(context) + QStringLiteral(". ") + hint;
    DrawSteeredLegend(context, title, hint);
}

void DrawWhiteWindow(const PanelContext& context)
{
    DrawWindowOnBlack(context, context.Grey(255));
    DrawSteeredLegend(context, QCoreApplication::translate("SteeredTests", "White window"),
                      WindowSize(context) + QCoreApplication::translate("SteeredTests", ". Up/Down change the share"));
}
