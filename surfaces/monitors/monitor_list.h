#pragma once

#include "surfaces/monitors/edid.h"
#include "surfaces/monitors/edid_source.h"
#include "surfaces/monitors/output_scaling.h"

#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// One monitor as the program shows it. The texts come from the monitor itself (Qt reads its EDID
// on X11 and asks the compositor on Wayland), so they are outside input: control characters have
// already been made spaces.
struct MonitorInfo {
    QPointer<QScreen> screen;
    QString name; // the connector: DP-1, HDMI-A-1, HEADLESS-2
    QString manufacturer;
    QString model;
    QString serial;
    QSize deviceSize; // its current mode, in its own pixels
    qreal refreshRate = 0;
    QSizeF physicalSize; // millimetres
    qreal devicePixelRatio = 1;
    bool primary = false;
    std::optional<OutputScaling> scaling; // nullopt: nothing could tell
    int bitsPerChannel = 8;               // what the program hands the display server for a full-screen picture
    std::vector<std::uint8_t> edid;       // as the display server or the kernel keeps it; empty: none found
    std::optional<EdidInfo> edidInfo;     // what the EDID says, where there is one
    std::optional<QSize> nativeMode;      // the panel's own size in pixels; nullopt: unknown
};

// Whether the monitor runs at its panel's native mode; nullopt when the native mode is unknown.
// A rotated output shows its mode turned, so either orientation matches.
inline std::optional<bool> AtNativeMode(const MonitorInfo& monitor)
{
    if (!monitor.nativeMode)
        return std::nullopt;
    const QSize native = *monitor.nativeMode;
    return monitor.deviceSize == native || monitor.deviceSize == native.transposed();
}

// Takes in what the monitor's EDID says: the facts, the native mode, and the identity (maker,
// model, serial) wherever the EDID gives one, over what Qt said.
void TakeEdid(MonitorInfo& monitor, const EdidInfo& edid);

// Tells whether a screen shows the program's pixels 1:1.
using ScalingProbe = std::function<std::optional<OutputScaling>(const QScreen&)>;
// Reads the EDID of the monitor on a screen; empty when there is none.
using EdidProbe = std::function<std::vector<std::uint8_t>(const QScreen&)>;

// Asks the display server the program runs on: the X server's RandR transforms, or the Wayland
// compositor. An offscreen platform draws into plain images, which nothing scales.
std::optional<OutputScaling> PlatformScaling(const QScreen& screen);

// Every screen of the program, in Qt's order, kept up to date while screens come, go and change.
class MonitorList : public QObject {
    Q_OBJECT
public:
    explicit MonitorList(ScalingProbe probe = PlatformScaling, EdidProbe edidProbe = ReadScreenEdid,
                         QObject* parent = nullptr);

    const std::vector<MonitorInfo>& Monitors() const { return monitors_; }
    const MonitorInfo* Find(const QScreen* screen) const;
    const MonitorInfo* FindByName(const QString& name) const;

    // Reads every screen again; changed() follows.
    void Refresh();

signals:
    void changed();

private:
    void Follow(QScreen* screen);

    ScalingProbe probe_;
    EdidProbe edidProbe_;
    std::vector<MonitorInfo> monitors_;
};

// Text from a monitor as it may be shown: every control character becomes a space.
QString ShownMonitorText(const QString& text);

// The shortest decimal that reads back as the value, with a full stop whatever the locale: 1, 1.5.
QString ShortestDecimal(double value);

// "1:1", "Scaled ×1.5", or "Scaling unknown" when nothing could tell.
QString ScalingLabel(const std::optional<OutputScaling>& scaling);

// The monitor's item in the Monitor menu: "DP-1 — Maker Model — 3840 × 2160, 60 Hz", with
// ", scaled" when it is not 1:1, ", the monitor scales from its 2560 × 1440 panel" when it is not
// at its native mode, and every "&" doubled so none is taken for a mnemonic.
QString MonitorMenuText(const MonitorInfo& monitor);

// The monitor's line for --list-screens, fields separated by tabs: connector, WxH, refresh rate,
// device pixel ratio, 1:1 or scaled (or unknown), manufacturer, model, serial, and the bits a
// channel the program hands the display server for a full-screen picture (8 or 10), and the
// panel's native mode WxH from its EDID, or unknown.
QString MonitorListLine(const MonitorInfo& monitor);
