#include "surfaces/wayland_output_scaling.h"

// Placeholder until the Wayland probe lands: the native Wayland work replaces this body with one
// that compares each output's mode with its logical size. Until then no Wayland output is known.
std::optional<OutputScaling> WaylandOutputScaling(const QString& connectorName)
{
    Q_UNUSED(connectorName);
    return std::nullopt;
}
