#pragma once

#include "surfaces/output_scaling.h"

#include <QString>

#include <optional>

// Asks the X server whether the CRTC driving the output named connectorName has a RandR transform
// (the way X11 desktops scale fractionally). nullopt when this process is not on X11 or the output
// is unknown.
std::optional<OutputScaling> X11OutputScaling(const QString& connectorName);
