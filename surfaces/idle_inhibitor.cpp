/*
 * Gathers up to three holds when it is built, releases them when it is destroyed and names those
 * it got; a null pointer in Held is a way that was not available.
 */
#include "surfaces/idle_inhibitor.h"

#include "surfaces/idle_backends.h"

#include <QStringList>

struct IdleInhibitor::Held {
    std::unique_ptr<IdleHold> wayland;
    std::unique_ptr<IdleHold> x11;
    std::unique_ptr<IdleHold> dbus;
};

IdleInhibitor::IdleInhibitor(QWindow* window) : held_(std::make_unique<Held>())
{
    held_->wayland = HoldWaylandIdle(window);
    held_->x11 = HoldX11Idle();
    // The compositor's own inhibitor is enough where there is one; the service is for the rest.
    if (!held_->wayland)
        held_->dbus = HoldDBusIdle();
}

// Defined here, where Held is complete, as the unique_ptr needs to delete it.
IdleInhibitor::~IdleInhibitor()
{
    held_->wayland.reset();
    held_->x11.reset();
    held_->dbus.reset();
}

QString IdleInhibitor::Ways() const
{
    QStringList ways;
    if (held_->wayland)
        ways << QStringLiteral("wayland");
    if (held_->dbus)
        ways << QStringLiteral("dbus");
    if (held_->x11)
        ways << QStringLiteral("x11");
    return ways.join(u'+');
}
