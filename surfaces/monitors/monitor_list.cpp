#include "surfaces/monitors/monitor_list.h"

#include "surfaces/colour_depth.h"
#include "surfaces/device_size.h"
#include "surfaces/monitors/edid_source.h"
#include "surfaces/monitors/panel_scaling.h"
#include "surfaces/monitors/wayland_output_scaling.h"
#include "surfaces/monitors/x11_output_scaling.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>

#include <cmath>

std::optional<OutputScaling> PlatformScaling(const QScreen& screen)
{
    const QString platform = QGuiApplication::platformName();
    if (platform == u"xcb")
        return X11OutputScaling(screen.name());
    if (platform.startsWith(u"wayland"))
        return WaylandOutputScaling(screen.name());
    if (platform == u"offscreen" || platform == u"minimal")
        return OutputScaling{true, 1.0};
    return std::nullopt;
}

MonitorList::MonitorList(ScalingProbe probe, EdidProbe edidProbe, QObject* parent)
    : QObject(parent), probe_(std::move(probe)), edidProbe_(std::move(edidProbe))
{
    // Qt has taken a removed screen out of its list before it says so, and has made a new one a
    // full screen before announcing it: reading everything again is always right.
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        Follow(screen);
        Refresh();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &MonitorList::Refresh);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &MonitorList::Refresh);
    for (QScreen* screen : QGuiApplication::screens())
        Follow(screen);
    Refresh();
}

void MonitorList::Follow(QScreen* screen)
{
    // A new mode, a new scale or a new transform shows as a change of geometry or ratio.
    connect(screen, &QScreen::geometryChanged, this, &MonitorList::Refresh);
    connect(screen, &QScreen::physicalDotsPerInchChanged, this, &MonitorList::Refresh);
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, &MonitorList::Refresh);
    connect(screen, &QScreen::refreshRateChanged, this, &MonitorList::Refresh);
    connect(screen, &QScreen::physicalSizeChanged, this, &MonitorList::Refresh);
}

void MonitorList::Refresh()
{
    std::vector<MonitorInfo> monitors;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (QScreen* screen : QGuiApplication::screens()) {
        MonitorInfo monitor;
        monitor.screen = screen;
        monitor.name = ShownMonitorText(screen->name());
        monitor.manufacturer = ShownMonitorText(screen->manufacturer());
        monitor.model = ShownMonitorText(screen->model());
        monitor.serial = ShownMonitorText(screen->serialNumber());
        monitor.deviceSize = ScreenDeviceSize(screen);
        monitor.devicePixelRatio = screen->devicePixelRatio();
        // Qt's own ratio for a Wayland output is a whole number even where the output's scale is
        // not (2 at 1.5); the output's mode over the screen's logical size is the scale it has,
        // with Qt's own scale factor, if any, in it.
        if (const auto mode = WaylandOutputMode(screen->name())) {
            monitor.deviceSize = *mode;
            monitor.devicePixelRatio = ShortestFactor(*mode, screen->geometry().size());
        }
        monitor.refreshRate = screen->refreshRate();
        monitor.physicalSize = screen->physicalSize();
        monitor.primary = screen == primary;
        monitor.scaling = probe_ ? probe_(*screen) : std::nullopt;
        monitor.bitsPerChannel = PresentedBitsPerChannel(screen);
        if (edidProbe_)
            monitor.edid = edidProbe_(*screen);
        if (const EdidResult read = ReadEdid(monitor.edid); read.info)
            TakeEdid(monitor, *read.info);
        monitors.push_back(monitor);
    }
    monitors_ = std::move(monitors);
    emit changed();
}

void TakeEdid(MonitorInfo& monitor, const EdidInfo& edid)
{
    // EDID text is bytes, not UTF-8: each is taken for the character of that code.
    const auto text = [](const std::string& bytes) {
        return ShownMonitorText(QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())));
    };
    monitor.edid = edid.bytes;
    monitor.edidInfo = edid;
    monitor.manufacturer = text(edid.manufacturer);
    if (!edid.displayName.empty())
        monitor.model = text(edid.displayName);
    monitor.serial = text(edid.Serial());
    if (const auto native = edid.NativeMode())
        monitor.nativeMode = QSize(native->width, native->height);
}

const MonitorInfo* MonitorList::Find(const QScreen* screen) const
{
    for (const MonitorInfo& monitor : monitors_)
        if (screen && monitor.screen == screen)
            return &monitor;
    return nullptr;
}

const MonitorInfo* MonitorList::FindByName(const QString& name) const
{
    for (const MonitorInfo& monitor : monitors_)
        if (monitor.name == name)
            return &monitor;
    return nullptr;
}

QString ShownMonitorText(const QString& text)
{
    QString shown = text;
    for (QChar& c : shown)
        if (c.category() == QChar::Other_Control)
            c = u' ';
    return shown;
}

QString ShortestDecimal(double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); }

QString ScalingLabel(const std::optional<OutputScaling>& scaling)
{
    if (!scaling)
        //: Status bar pane, short: whether the desktop scales the monitor is not known
        return QCoreApplication::translate("MonitorMenu", "Scaling unknown");
    if (scaling->oneToOne)
        //: Status bar pane, short: the monitor shows the pattern's pixels one to one
        return QCoreApplication::translate("MonitorMenu", "1:1");
    //: Status bar pane, short; %1 is the desktop's scaling factor, such as 1.5
    return QCoreApplication::translate("MonitorMenu", "Scaled ×%1").arg(ShortestDecimal(scaling->factor));
}

QString MonitorMenuText(const MonitorInfo& monitor)
{
    QStringList parts{monitor.name};
    QStringList identity;
    for (const QString& part : {monitor.manufacturer, monitor.model})
        if (!part.trimmed().isEmpty())
            identity << part.trimmed();
    if (!identity.isEmpty())
        parts << identity.join(u' ');
    //: A monitor's item in the Monitor submenu: %1 × %2 its size in pixels, %3 its refresh rate
    parts << QCoreApplication::translate("MonitorMenu", "%1 × %2, %3 Hz")
                 .arg(monitor.deviceSize.width())
                 .arg(monitor.deviceSize.height())
                 .arg(std::lround(monitor.refreshRate));
    QString text = parts.join(QStringLiteral(" — "));
    if (monitor.scaling && !monitor.scaling->oneToOne)
        //: Appended to a monitor's item when the desktop scales it
        text += QCoreApplication::translate("MonitorMenu", ", scaled");
    if (const auto scaler = MonitorScalerOf(monitor))
        text += QCoreApplication::translate("MonitorMenu", ", the monitor scales from its %1 × %2 panel")
                    .arg(scaler->panelWidth)
                    .arg(scaler->panelHeight);
    return text.replace(u'&', QStringLiteral("&&"));
}

QString MonitorListLine(const MonitorInfo& monitor)
{
    const QString oneToOne = !monitor.scaling            ? QStringLiteral("unknown")
                             : monitor.scaling->oneToOne ? QStringLiteral("1:1")
                                                         : QStringLiteral("scaled");
    return QStringList{monitor.name,
                       QStringLiteral("%1x%2").arg(monitor.deviceSize.width()).arg(monitor.deviceSize.height()),
                       QString::number(monitor.refreshRate, 'f', 1),
                       ShortestDecimal(monitor.devicePixelRatio),
                       oneToOne,
                       monitor.manufacturer,
                       monitor.model,
                       monitor.serial,
                       QString::number(monitor.bitsPerChannel),
                       monitor.nativeMode
                           ? QStringLiteral("%1x%2").arg(monitor.nativeMode->width()).arg(monitor.nativeMode->height())
                           : QStringLiteral("unknown")}
        .join(u'\t');
}
