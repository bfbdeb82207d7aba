#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

class QScreen;

// The EDID of the monitor on a screen, whole, from where the display server or the kernel keeps
// it: the RandR output property on X11; on Wayland the kernel's connector in /sys/class/drm, else
// what KWin's output device says. Empty when none is found: never a guess.
std::vector<std::uint8_t> ReadScreenEdid(const QScreen& screen);

// The sources, one for each way a display server keeps it.

// X11: the RandR property "EDID" of the output named connectorName, read to its end. Empty when
// this process is not on X11, the output is unknown or has no such property, as under Xvfb or
// XWayland.
std::vector<std::uint8_t> X11OutputEdid(const QString& connectorName);

// The kernel: sysfsRoot/card*-connectorName/edid. A machine with several graphics cards may have
// the connector name more than once; then the one whose maker and model agree with what the
// compositor says (make, model) is taken, and none when that does not single one out.
std::vector<std::uint8_t> SysfsConnectorEdid(const QString& connectorName, const QString& make, const QString& model,
                                             const QString& sysfsRoot = QStringLiteral("/sys/class/drm"));

// KWin: the EDID its kde_output_device_v2 of that connector sends. Empty when this process is not
// on Wayland, the compositor offers no such device, does not answer within a second or two, or
// sends an empty EDID (as for its virtual outputs).
std::vector<std::uint8_t> KdeOutputDeviceEdid(const QString& connectorName);

// What one KWin output device said of itself: its connector name, and its EDID as the base64 text
// it comes in.
struct OutputDeviceEdid {
    QString name;
    QByteArray base64;
};
// The EDID of the one device named connectorName: empty when none or more than one is named so,
// or its text is empty or not base64.
std::vector<std::uint8_t> NamedDeviceEdid(const std::vector<OutputDeviceEdid>& devices, const QString& connectorName);

// No EDID is longer: one base block and 255 extensions.
inline constexpr int kMaxEdidBytes = 128 * 256;
