#pragma once

#include <cstdint>
#include <vector>

class QScreen;

// The EDID of the monitor on a screen, whole, from where the display server or the kernel keeps
// it: the RandR output property on X11; the kernel's connector in /sys/class/drm on Wayland (and
// KWin's output device where it is offered). Empty when none is found: never a guess.
std::vector<std::uint8_t> ReadScreenEdid(const QScreen& screen);
