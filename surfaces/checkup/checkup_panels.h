#pragma once

#include "surfaces/checkup/checkup_steps.h"

#include <QImage>
#include <QString>

// The checkup's own screens, drawn into the frame's device pixels: the instruction panel over a
// step's pattern, the summary at the end, and the black pause that protects the panel. scale
// sizes the text (the screen's device pixel ratio).

// The panel of a step: its number and title, what to look for, what a good panel shows, and the
// keys. notice, when not empty, is said first (the monitor is not 1:1, for one).
void DrawInstructionPanel(QImage& image, int step, int stepCount, const CheckupStep& text, const QString& notice,
                          qreal scale);

// The totals on black, then status (where the report went, or why it did not), then how to close.
void DrawSummaryPanel(QImage& image, const CheckupSummary& summary, const QString& status, qreal scale);

// Black, with one centred line saying why.
void DrawPausedScreen(QImage& image, qreal scale);

// The line of the pause screen.
QString PausedText();
