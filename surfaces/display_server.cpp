#include "surfaces/display_server.h"

#include <QGuiApplication>

// Qt names its Wayland platforms "wayland", "wayland-egl" and so on.
bool IsWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }
