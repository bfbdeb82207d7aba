#pragma once

#include "surfaces/monitors/output_scaling.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// Asks the X server whether the CRTC driving the output named connectorName has a RandR transform
// (the way X11 desktops scale fractionally). nullopt when this process is not on X11 or the output
// is unknown.
std::optional<OutputScaling> X11OutputScaling(const QString& connectorName);

// A CRTC transform in RandR's 16.16 fixed point, row by row. Only the identity shows pixels
// unchanged; the factor is how far one pixel of the screen stretches across the frame buffer
// along x (xrandr --scale 1.5x1.5 gives 1.5).
OutputScaling ScalingFromCrtcTransform(const std::array<std::int32_t, 9>& matrix);
