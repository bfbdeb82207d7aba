#pragma once

#include "surfaces/monitors/output_scaling.h"

#include <QSize>
#include <QString>

#include <optional>

// Asks the compositor, on a Wayland connection of our own, whether the output named connectorName
// shows our buffers at their own size. nullopt when this process is not on Wayland or the output
// is unknown.
std::optional<OutputScaling> WaylandOutputScaling(const QString& connectorName);

// The output's current mode in its own pixels, turned as the output is. Qt knows a Wayland output
// only by its logical size times the buffer scale, which at a fractional scale is not the mode
// (1280 x 800 at 1.5 is 853 x 533 points, 1706 x 1066 buffer pixels). nullopt as above.
std::optional<QSize> WaylandOutputMode(const QString& connectorName);

// The answer from what the compositor tells of one output: its current mode in pixels (already
// turned as the output is), its logical size in the compositor's layout, and the integer buffer
// scale at which Qt renders for it. The buffers reach the pixels unchanged only when the mode is
// exactly the logical size times that scale; otherwise the compositor resamples them, by the
// factor mode / logical size. nullopt when a size is unknown (empty).
std::optional<OutputScaling> WaylandScalingFromSizes(QSize mode, QSize logical, int bufferScale);
