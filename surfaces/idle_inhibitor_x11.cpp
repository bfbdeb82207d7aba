/*
 * Suspends the X server's screen saver while one or more holds exist, counting them so that only
 * the first suspends it and only the last one destroyed resumes it.
 */
#include "surfaces/idle_backends.h"

#ifdef CALVORIN_HAVE_XSS

#include <QGuiApplication>

#include <X11/extensions/scrnsaver.h>

namespace {

Display* XDisplay()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// The X server's screen saver is one for the whole display; it stays suspended while any
// full-screen window is shown.
class X11Hold : public IdleHold {
public:
    static std::unique_ptr<IdleHold> Start()
    {
        Display* display = XDisplay();
        int event = 0, error = 0;
        if (!display || !XScreenSaverQueryExtension(display, &event, &error))
            return nullptr;
        // Counted only past the checks above, so each hold returned matches one decrement.
        if (suspensions_++ == 0) {
            XScreenSaverSuspend(display, True);
            XFlush(display);
        }
        return std::make_unique<X11Hold>();
    }

    ~X11Hold() override
    {
        if (--suspensions_ > 0)
            return;
        // Looked up again, not kept from Start(): the application may be gone by now, and then
        // this is null.
        if (Display* display = XDisplay()) {
            XScreenSaverSuspend(display, False);
            XFlush(display);
        }
    }

private:
    static inline int suspensions_ = 0;
};

} // namespace

std::unique_ptr<IdleHold> HoldX11Idle() { return X11Hold::Start(); }

#else

std::unique_ptr<IdleHold> HoldX11Idle() { return nullptr; }

#endif
