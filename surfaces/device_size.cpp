#include "surfaces/device_size.h"

#include <QScreen>
#include <QWindow>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

#include <cmath>

namespace {

// Native geometry is in device pixels on X11; a platform that works in points of its own (Wayland
// at an integer buffer scale) reports that scale as its own pixel ratio.
QSize Scaled(QSize size, qreal ratio)
{
    return {static_cast<int>(std::lround(size.width() * ratio)), static_cast<int>(std::lround(size.height() * ratio))};
}

} // namespace

QSize ScreenDeviceSize(const QScreen* screen)
{
    if (!screen)
        return {};
    if (const QPlatformScreen* native = screen->handle())
        return Scaled(native->geometry().size(), native->devicePixelRatio());
    return Scaled(screen->geometry().size(), screen->devicePixelRatio());
}

QSize WindowDeviceSize(const QWindow* window)
{
    if (!window)
        return {};
    // Not every platform gives its windows a ratio of their own; their screen's is the one Qt uses.
    const QPlatformWindow* native = window->handle();
    const QScreen* screen = window->screen();
    if (native && screen && screen->handle())
        return Scaled(native->geometry().size(), screen->handle()->devicePixelRatio());
    return Scaled(window->size(), window->devicePixelRatio());
}
