#pragma once

#include "surfaces/display_settings.h"

#include <QRegion>
#include <QSize>

#include <cstdint>

// What a window showing the settings' test that moves must repaint for frame `frame`, in its own
// logical coordinates: what moved since the frame before and, while the texts are on, the legend's
// box, whose figures change with every frame. device is the window's size in device pixels.
QRegion MotionRepaintRegion(const DisplaySettings& settings, QSize device, qreal ratio, std::int64_t frame);
