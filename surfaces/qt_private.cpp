#include "surfaces/qt_private.h"

#include "surfaces/display_server.h"

#include <QGuiApplication>
#include <QKeyCombination>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>
#include <QtGui/private/qkeymapper_p.h>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

#include <type_traits>

#ifdef CALVORIN_HAVE_WAYLAND
#include <wayland-client.h>
#endif

namespace {

// Qt 6.4 to 6.6 answer possible keys as ints, 6.7 and later as key combinations.
template <typename Key> int Combined(Key key)
{
    if constexpr (std::is_same_v<Key, QKeyCombination>)
        return key.toCombined();
    else
        return key;
}

void* NativeResource(const char* name, QWindow* window = nullptr)
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!native || !IsWayland())
        return nullptr;
    return window ? native->nativeResourceForWindow(name, window) : native->nativeResourceForIntegration(name);
}

} // namespace

wl_display* QtWaylandDisplay() { return static_cast<wl_display*>(NativeResource("wl_display")); }

wl_surface* QtWaylandSurface(QWindow* window)
{
    return window ? static_cast<wl_surface*>(NativeResource("surface", window)) : nullptr;
}

#ifdef CALVORIN_HAVE_WAYLAND

QtWaylandQueue::QtWaylandQueue(const wl_registry_listener* listener, void* data) : display_(QtWaylandDisplay())
{
    if (!display_)
        return;
    queue_ = wl_display_create_queue(display_);
    if (!queue_)
        return;
    // The registry is asked through a wrapper on our queue, so that not even its first events
    // reach Qt's.
    auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display_));
    if (!wrapper)
        return;
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue_);
    registry_ = wl_display_get_registry(wrapper);
    wl_proxy_wrapper_destroy(wrapper);
    wl_registry_add_listener(registry_, listener, data);
    answered_ = RoundTrip();
}

QtWaylandQueue::~QtWaylandQueue()
{
    if (registry_)
        wl_registry_destroy(registry_);
    if (display_)
        wl_display_flush(display_);
    if (queue_)
        wl_event_queue_destroy(queue_);
}

bool QtWaylandQueue::RoundTrip() { return queue_ && wl_display_roundtrip_queue(display_, queue_) >= 0; }

#else

QtWaylandQueue::QtWaylandQueue(const wl_registry_listener*, void*) {}
QtWaylandQueue::~QtWaylandQueue() = default;
bool QtWaylandQueue::RoundTrip() { return false; }

#endif

QList<int> QtPossibleKeys(const QKeyEvent& event)
{
    // The mapper only reads the event.
    QList<int> keys;
    for (const auto& key : QKeyMapper::possibleKeys(const_cast<QKeyEvent*>(&event)))
        keys.append(Combined(key));
    return keys;
}

QRect PlatformScreenGeometry(const QScreen* screen)
{
    const QPlatformScreen* native = screen ? screen->handle() : nullptr;
    return native ? native->geometry() : QRect();
}

qreal PlatformScreenRatio(const QScreen* screen)
{
    const QPlatformScreen* native = screen ? screen->handle() : nullptr;
    return native ? native->devicePixelRatio() : 1.0;
}

QRect PlatformWindowGeometry(const QWindow* window)
{
    const QPlatformWindow* native = window ? window->handle() : nullptr;
    return native ? native->geometry() : QRect();
}

qreal PlatformWindowRatio(const QWindow* window)
{
    const QPlatformWindow* native = window ? window->handle() : nullptr;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // From 6.6 a platform window may draw at a ratio of its own: Qt 6.8 on Wayland draws at the
    // output's fractional scale (1.5) where its screen's ratio is the whole number above it (2).
    // A platform that gives its windows none (the offscreen one) answers 1.
    if (native)
        return native->devicePixelRatio();
#endif
    // Before, a window drew at its screen's ratio.
    if (native && window->screen())
        return PlatformScreenRatio(window->screen());
    return 1.0;
}
