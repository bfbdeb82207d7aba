#include "surfaces/monitors/edid_source.h"

#include <QGuiApplication>
#include <QScreen>

std::vector<std::uint8_t> ReadScreenEdid(const QScreen& screen)
{
    const QString platform = QGuiApplication::platformName();
    if (platform == u"xcb")
        return X11OutputEdid(screen.name());
    if (platform.startsWith(u"wayland"))
        return SysfsConnectorEdid(screen.name(), screen.manufacturer(), screen.model());
    return {};
}
