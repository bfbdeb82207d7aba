#pragma once

#include <QPointer>
#include <QWindow>

#include <memory>

// Holds off the desktop's idle blanking and screen saver for as long as it lives. It belongs to
// one visible window: a compositor may ignore an inhibitor on a hidden one.
//
// On Wayland the compositor's idle-inhibit protocol is asked where it is offered, on the window's
// own surface; otherwise the desktop's screen saver service over D-Bus. On X11 the server's
// screen saver is suspended as well, for screen savers that are not such a service.
class IdleInhibitor {
public:
    explicit IdleInhibitor(QWindow* window);
    ~IdleInhibitor();
    IdleInhibitor(const IdleInhibitor&) = delete;
    IdleInhibitor& operator=(const IdleInhibitor&) = delete;

    // How blanking is held off, for the log and for tests: any of "wayland", "dbus", "x11"
    // separated by "+", or empty when nothing here can.
    QString Ways() const;

private:
    struct Held;
    std::unique_ptr<Held> held_;
};
