/*
 * Asks the X server for three named indicators and copies them into a state that starts all off.
 * Without X11 support or an X11 display that state is returned as it is, so a caller cannot tell
 * unknown from off.
 */
#include "app/lock_state.h"

#include <QGuiApplication>

#ifdef CALVORIN_HAVE_X11
#include <X11/XKBlib.h>
#endif

LockState ReadLockState()
{
    LockState state;
#ifdef CALVORIN_HAVE_X11
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return state;
    // The indicators are asked for by name: their bit positions differ between keymaps.
    static const Atom names[3] = {XInternAtom(display, "Caps Lock", True), XInternAtom(display, "Num Lock", True),
                                  XInternAtom(display, "Scroll Lock", True)};
    const auto on = [display](Atom name) {
        Bool lit = False;
        // An indicator name the server lacks has the atom None and reads as off without a query.
        return name != None && XkbGetNamedIndicator(display, name, nullptr, &lit, nullptr, nullptr) && lit;
    };
    state.caps = on(names[0]);
    state.num = on(names[1]);
    state.scroll = on(names[2]);
#endif
    return state;
}
