#include "surfaces/idle_backends.h"

#ifdef CALVORIN_HAVE_WAYLAND

#include "surfaces/qt_private.h"

#include "idle-inhibit-unstable-v1-client-protocol.h"

#include <wayland-client.h>

#include <cstring>

namespace {

// The compositor's idle-inhibit manager on Qt's own connection, looked for once: an inhibitor is
// made for one of Qt's surfaces, so it must live on the connection that surface lives on.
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
        const QtWaylandQueue connection(&kRegistryListener, this);
        if (!connection)
            return;
        display_ = connection.Display();
        // The manager and its inhibitors have no events, but a proxy must not outlive its queue:
        // the manager moves to the connection's default queue before this one goes, and the
        // inhibitors made from it are born there.
        if (manager_)
            wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(manager_), nullptr);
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

class WaylandHold : public IdleHold {
public:
    explicit WaylandHold(zwp_idle_inhibitor_v1* inhibitor) : inhibitor_(inhibitor) {}
    ~WaylandHold() override { WaylandIdleInhibit::Instance().Release(inhibitor_); }

private:
    zwp_idle_inhibitor_v1* inhibitor_;
};

} // namespace

std::unique_ptr<IdleHold> HoldWaylandIdle(QWindow* window)
{
    zwp_idle_inhibitor_v1* inhibitor = WaylandIdleInhibit::Instance().Inhibit(window);
    return inhibitor ? std::make_unique<WaylandHold>(inhibitor) : nullptr;
}

#else

std::unique_ptr<IdleHold> HoldWaylandIdle(QWindow*) { return nullptr; }

#endif
