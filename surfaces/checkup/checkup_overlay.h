#pragma once

#include "surfaces/checkup/checkup_steps.h"

#include <QImage>
#include <QRect>

#include <span>

// What the checkup draws over a step's pattern to pin down a defect, straight into the frame's
// device pixels. The crosshair's lines run from 3 to 20 pixels away from the pixel it points at,
// so that pixel and its four neighbours keep the pattern's colour and a single dead pixel stays
// visible; a mark is a ring around its pixel, the ring just as clear of it. Every drawn pixel
// takes the colour that contrasts with the pixel it covers, so the lines show on any pattern.

// Black on light pixels, white on dark ones.
QRgb ContrastTo(QRgb pixel);

// The crosshair, a ring around every mark and the position readout in the corner farthest from
// the crosshair. scale sizes the rings and the readout's text (the screen's device pixel ratio).
void DrawCheckupOverlay(QImage& image, DevicePoint at, std::span<const DevicePoint> marks, qreal scale);

// Where the readout goes, or an empty rectangle when the image is too small to hold it away from
// the crosshair.
QRect ReadoutRect(QSize image, DevicePoint at, qreal scale);

// The readout's text: "x 1234  y 567".
QString ReadoutText(DevicePoint at);
