#pragma once

#include "surfaces/output_scaling.h"

#include <QString>

#include <optional>

// Asks the compositor, on a Wayland connection of our own, whether the output named connectorName
// shows our buffers at their own size. nullopt when this process is not on Wayland or the output
// is unknown.
std::optional<OutputScaling> WaylandOutputScaling(const QString& connectorName);
