#pragma once

#include <QString>

#include <optional>

// Which of the keyboard's lock keys are on, for the status bar's indicators.
struct KeyboardLocks {
    bool caps = false;
    bool num = false;
    bool scroll = false;

    friend bool operator==(const KeyboardLocks&, const KeyboardLocks&) = default;
};

// The keyboard's lock keys where the platform can tell: an X11 display tells its indicators. A
// Wayland compositor tells a client nothing of them, so there the keyboards' own lock lights are
// read as the kernel shows them; nullopt when no keyboard has such lights (a remote or virtual
// session). Other platforms: all off.
std::optional<KeyboardLocks> ReadKeyboardLocks();

// The lock lights in ledsDir, laid out as the kernel's /sys/class/leds: a lock is on when any
// keyboard's light for it is lit. nullopt when there is no keyboard lock light at all.
std::optional<KeyboardLocks> ReadLockLights(const QString& ledsDir);
