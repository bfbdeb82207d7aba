#pragma once

#include <memory>

class QWindow;

// The ways IdleInhibitor holds off blanking, one a file. Each hold lasts as long as the object
// it returns; each answers nullptr where its way is not there: another display server, a desktop
// without it, or a build without what it needs.
class IdleHold {
public:
    virtual ~IdleHold() = default;
};

// Wayland: the compositor's idle-inhibit protocol, on the window's own surface.
std::unique_ptr<IdleHold> HoldWaylandIdle(QWindow* window);

// Any desktop: its screen saver service over D-Bus, asked without waiting for the answer.
std::unique_ptr<IdleHold> HoldDBusIdle();

// X11: the server's own screen saver, suspended.
std::unique_ptr<IdleHold> HoldX11Idle();
