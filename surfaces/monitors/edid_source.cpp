#include "surfaces/monitors/edid_source.h"

#include <QGuiApplication>
#include <QScreen>

std::vector<std::uint8_t> ReadScreenEdid(const QScreen& screen)
{
    const QString platform = QGuiApplication::platformName();
    if (platform == u"xcb")
        return X11OutputEdid(screen.name());
    if (platform.startsWith(u"wayland")) {
        // The kernel's copy needs no word with the compositor; KWin's serves where the kernel's
        // cannot be read, as in a container or a sandbox.
        auto edid = SysfsConnectorEdid(screen.name(), screen.manufacturer(), screen.model());
        return edid.empty() ? KdeOutputDeviceEdid(screen.name()) : edid;
    }
    return {};
}
