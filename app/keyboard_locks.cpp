/*
 * Reads the lock keys from the first source that applies: the X11 indicators, then the light files
 * on Wayland, else a state with every lock off. Only the light files can give nullopt, which a
 * caller must tell apart from all off.
 */
#include "app/keyboard_locks.h"

#include "surfaces/display_server.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#ifdef CALVORIN_HAVE_X11
#include <X11/XKBlib.h>
#endif

namespace {

#ifdef CALVORIN_HAVE_X11
std::optional<KeyboardLocks> ReadX11KeyboardLocks(Display* display)
{
    // The indicators are asked for by name: their bit positions differ between keymaps.
    static const Atom names[3] = {XInternAtom(display, "Caps Lock", True), XInternAtom(display, "Num Lock", True),
                                  XInternAtom(display, "Scroll Lock", True)};
    const auto on = [display](Atom name) {
        Bool lit = False;
        // With True above, XInternAtom gives None for a name the server does not know; that lock
        // then reads as off.
        return name != None && XkbGetNamedIndicator(display, name, nullptr, &lit, nullptr, nullptr) && lit;
    };
    return KeyboardLocks{on(names[0]), on(names[1]), on(names[2])};
}
#endif

} // namespace

std::optional<KeyboardLocks> ReadLockLights(const QString& ledsDir)
{
    // Each keyboard has one light per lock, "input3::capslock" and the like.
    static const struct {
        const char* suffix;
        bool KeyboardLocks::*lock;
    } kLights[] = {{"::capslock", &KeyboardLocks::caps},
                   {"::numlock", &KeyboardLocks::num},
                   {"::scrolllock", &KeyboardLocks::scroll}};
    std::optional<KeyboardLocks> state;
    const QDir dir(ledsDir);
    // The entries of /sys/class/leds are links to directories, which QDir::Dirs lists too.
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const auto& light : kLights) {
            if (!name.endsWith(QLatin1String(light.suffix)))
                continue;
            QFile brightness(dir.filePath(name + QStringLiteral("/brightness")));
            if (!brightness.open(QIODevice::ReadOnly))
                continue;
            // A light that can be read counts even when dark, so a keyboard with no lock on gives
            // three falses, not nullopt.
            if (!state)
                state.emplace();
            // Nothing here sets a lock back to false: with one keyboard's Num Lock light at 1 and
            // another's at 0, num ends true in either order.
            if (brightness.readAll().trimmed().toInt() > 0)
                (*state).*light.lock = true;
        }
    }
    return state;
}

std::optional<KeyboardLocks> ReadKeyboardLocks()
{
#ifdef CALVORIN_HAVE_X11
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (Display* display = x11 ? x11->display() : nullptr)
        return ReadX11KeyboardLocks(display);
#endif
    if (IsWayland())
        return ReadLockLights(QStringLiteral("/sys/class/leds"));
    return KeyboardLocks{};
}
