#include "surfaces/device_size.h"

#include "surfaces/display_server.h"
#include "surfaces/monitors/wayland_output_scaling.h"
#include "surfaces/qt_private.h"

#include <QScreen>
#include <QWindow>

#include <cmath>
#include <map>
#include <optional>
#include <tuple>

namespace {

// Native geometry is in device pixels on X11; a platform that works in points of its own (Wayland
// at an integer buffer scale) reports that scale as its own pixel ratio.
QSize Scaled(QSize size, qreal ratio)
{
    return {static_cast<int>(std::lround(size.width() * ratio)), static_cast<int>(std::lround(size.height() * ratio))};
}

// A Wayland output's mode. Qt knows the output by its logical size and a whole-number ratio
// (1280 x 800 and 2 for a 1920 x 1200 mode at 1.5), so the compositor is asked, once for each
// logical size and ratio Qt reports: a new mode or scale changes one of them.
std::optional<QSize> WaylandMode(const QScreen* screen)
{
    using Key = std::tuple<QString, int, int, qreal>;
    static std::map<Key, std::optional<QSize>> modes;
    const Key key{screen->name(), screen->geometry().width(), screen->geometry().height(), PlatformScreenRatio(screen)};
    auto found = modes.find(key);
    if (found == modes.end())
        found = modes.emplace(key, WaylandOutputMode(screen->name())).first;
    return found->second;
}

} // namespace

QSize ScreenDeviceSize(const QScreen* screen)
{
    if (!screen)
        return {};
    if (IsWayland())
        if (const auto mode = WaylandMode(screen))
            return *mode;
    if (const QRect native = PlatformScreenGeometry(screen); !native.isEmpty())
        return Scaled(native.size(), PlatformScreenRatio(screen));
    return Scaled(screen->geometry().size(), screen->devicePixelRatio());
}

QSize WindowDeviceSize(const QWindow* window)
{
    if (!window)
        return {};
    if (const QRect native = PlatformWindowGeometry(window); !native.isEmpty())
        return Scaled(native.size(), PlatformWindowRatio(window));
    return Scaled(window->size(), window->devicePixelRatio());
}
