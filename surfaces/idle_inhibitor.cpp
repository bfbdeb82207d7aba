#include "surfaces/idle_inhibitor.h"

#include "surfaces/display_server.h"
#include "surfaces/qt_private.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstring>
#include <optional>

#ifdef CALVORIN_HAVE_WAYLAND
#include "idle-inhibit-unstable-v1-client-protocol.h"

#include <wayland-client.h>
#endif

#ifdef CALVORIN_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

#ifdef CALVORIN_HAVE_XSS
#include <X11/extensions/scrnsaver.h>
#endif

namespace {

#ifdef CALVORIN_HAVE_WAYLAND

// The compositor's idle-inhibit manager on Qt's own connection, looked for once: an inhibitor is
// made for one of Qt's surfaces, so it must live on the connection that surface lives on. The
// registry is read on a queue of this file's own, so Qt's queue sees none of its events.
class WaylandIdleInhibit {
public:
    static WaylandIdleInhibit& Instance()
    {
        static WaylandIdleInhibit instance;
        return instance;
    }

    zwp_idle_inhibitor_v1* Inhibit(QWindow* window)
    {
        if (!manager_ || !window)
            return nullptr;
        wl_surface* surface = QtWaylandSurface(window);
        if (!surface)
            return nullptr;
        zwp_idle_inhibitor_v1* inhibitor = zwp_idle_inhibit_manager_v1_create_inhibitor(manager_, surface);
        wl_display_flush(display_);
        return inhibitor;
    }

    void Release(zwp_idle_inhibitor_v1* inhibitor)
    {
        zwp_idle_inhibitor_v1_destroy(inhibitor);
        wl_display_flush(display_);
    }

private:
    WaylandIdleInhibit()
    {
        if (!IsWayland())
            return;
        display_ = QtWaylandDisplay();
        if (!display_)
            return;
        wl_event_queue* queue = wl_display_create_queue(display_);
        auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display_));
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue);
        wl_registry* registry = wl_display_get_registry(wrapper);
        wl_proxy_wrapper_destroy(wrapper);
        wl_registry_add_listener(registry, &kRegistryListener, this);
        wl_display_roundtrip_queue(display_, queue);
        wl_registry_destroy(registry);
        // The manager and its inhibitors have no events, but a proxy must not outlive its queue:
        // the manager moves to the connection's default queue before this one goes, and the
        // inhibitors made from it are born there.
        if (manager_)
            wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(manager_), nullptr);
        wl_event_queue_destroy(queue);
    }

    static void Global(void* data, wl_registry* registry, uint32_t id, const char* interface, uint32_t)
    {
        if (std::strcmp(interface, zwp_idle_inhibit_manager_v1_interface.name) == 0)
            static_cast<WaylandIdleInhibit*>(data)->manager_ = static_cast<zwp_idle_inhibit_manager_v1*>(
                wl_registry_bind(registry, id, &zwp_idle_inhibit_manager_v1_interface, 1));
    }
    static void GlobalRemove(void*, wl_registry*, uint32_t) {}
    static constexpr wl_registry_listener kRegistryListener = {Global, GlobalRemove};

    wl_display* display_ = nullptr;
    zwp_idle_inhibit_manager_v1* manager_ = nullptr;
};

#endif

#ifdef CALVORIN_HAVE_XSS

// The X server's screen saver is one for the whole display; it stays suspended while any
// full-screen window is shown.
int xSuspensions = 0;

Display* XDisplay()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

bool SuspendXScreenSaver()
{
    Display* display = XDisplay();
    int event = 0, error = 0;
    if (!display || !XScreenSaverQueryExtension(display, &event, &error))
        return false;
    if (xSuspensions++ == 0) {
        XScreenSaverSuspend(display, True);
        XFlush(display);
    }
    return true;
}

void ResumeXScreenSaver()
{
    if (--xSuspensions > 0)
        return;
    if (Display* display = XDisplay()) {
        XScreenSaverSuspend(display, False);
        XFlush(display);
    }
}

#endif

#ifdef CALVORIN_HAVE_DBUS

const QString kScreenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");

// Asks the desktop's screen saver service, if the session has one, without waiting for it: the
// cookie it answers with ends the inhibition, also when the window has closed by then. Without
// such a service the call fails, and that is all.
class DBusInhibit : public QObject {
public:
    static DBusInhibit* Start()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return nullptr;
        QDBusMessage call = QDBusMessage::createMethodCall(kScreenSaverService, kScreenSaverPath, kScreenSaverService,
                                                           QStringLiteral("Inhibit"));
        //: Why the screen saver waits, as the desktop shows it to the user
        call << QStringLiteral("calvorin")
             << QCoreApplication::translate("IdleInhibitor", "A test pattern is shown full screen");
        return new DBusInhibit(bus.asyncCall(call, 5000));
    }

    // Ends the inhibition once the cookie is known, then goes.
    void Stop()
    {
        stopped_ = true;
        if (cookie_)
            Uninhibit();
    }

private:
    explicit DBusInhibit(const QDBusPendingCall& call) : QObject(qApp)
    {
        auto* watcher = new QDBusPendingCallWatcher(call, this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
            finished->deleteLater();
            const QDBusPendingReply<uint> reply = *finished;
            if (reply.isError()) {
                if (stopped_)
                    deleteLater();
                return;
            }
            cookie_ = reply.value();
            if (stopped_)
                Uninhibit();
        });
    }

    void Uninhibit()
    {
        QDBusMessage call = QDBusMessage::createMethodCall(kScreenSaverService, kScreenSaverPath, kScreenSaverService,
                                                           QStringLiteral("UnInhibit"));
        call << *cookie_;
        QDBusConnection::sessionBus().call(call, QDBus::NoBlock);
        deleteLater();
    }

    std::optional<uint> cookie_;
    bool stopped_ = false;
};

#endif

} // namespace

struct IdleInhibitor::Held {
#ifdef CALVORIN_HAVE_WAYLAND
    zwp_idle_inhibitor_v1* wayland = nullptr;
#endif
#ifdef CALVORIN_HAVE_DBUS
    QPointer<DBusInhibit> dbus;
#endif
    bool x11 = false;
};

IdleInhibitor::IdleInhibitor(QWindow* window) : held_(std::make_unique<Held>())
{
#ifdef CALVORIN_HAVE_WAYLAND
    held_->wayland = WaylandIdleInhibit::Instance().Inhibit(window);
#else
    Q_UNUSED(window);
#endif
#ifdef CALVORIN_HAVE_XSS
    held_->x11 = SuspendXScreenSaver();
#endif
#ifdef CALVORIN_HAVE_DBUS
#ifdef CALVORIN_HAVE_WAYLAND
    if (!held_->wayland)
#endif
        held_->dbus = DBusInhibit::Start();
#endif
}

IdleInhibitor::~IdleInhibitor()
{
#ifdef CALVORIN_HAVE_WAYLAND
    if (held_->wayland)
        WaylandIdleInhibit::Instance().Release(held_->wayland);
#endif
#ifdef CALVORIN_HAVE_XSS
    if (held_->x11)
        ResumeXScreenSaver();
#endif
#ifdef CALVORIN_HAVE_DBUS
    if (held_->dbus)
        held_->dbus->Stop();
#endif
}

QString IdleInhibitor::Ways() const
{
    QStringList ways;
#ifdef CALVORIN_HAVE_WAYLAND
    if (held_->wayland)
        ways << QStringLiteral("wayland");
#endif
#ifdef CALVORIN_HAVE_DBUS
    if (held_->dbus)
        ways << QStringLiteral("dbus");
#endif
    if (held_->x11)
        ways << QStringLiteral("x11");
    return ways.join(u'+');
}
