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
// turned as the output is), its logical size in the compositor's layout, the integer buffer scale
// at which Qt renders for it, and whether it offers sub-surfaces and viewports. Qt's buffers reach
// the pixels unchanged only when the mode is exactly the logical size times that scale; a full-
// screen picture reaches them through a viewport wherever ViewportGivesOneToOne says so.
// Otherwise the compositor resamples, by the factor mode / logical size. nullopt when a size is
// unknown (empty).
std::optional<OutputScaling> WaylandScalingFromSizes(QSize mode, QSize logical, int bufferScale,
                                                     bool viewportOffered = false);

// The factor between a mode and the logical size it is shown at, as a person would state it: the
// decimal with the fewest places that still yields that logical size. Compositors round or
// truncate mode / scale to whole pixels, so 1280 x 800 at 1.5 is 853 x 533, whose quotient 1.5006
// stands for 1.5. 1 when either size is unknown.
double ShortestFactor(QSize mode, QSize logical);

// Whether a buffer of the mode's size, laid over the logical size by a viewport, lands one buffer
// pixel on one output pixel: the scale mode / logical must give the mode back exactly from the
// logical size on both axes (1920 x 1200 over 1280 x 800 at 1.5 does; 1280 x 800 over 853 x 533
// does not, the compositor having rounded 853.33 away).
bool ViewportGivesOneToOne(QSize mode, QSize logical);
