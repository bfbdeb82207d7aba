#pragma once

#include <QSize>

class QScreen;
class QWindow;

// Sizes in the monitor's own pixels, read from the platform's native geometry. Qt's logical size
// times its device pixel ratio is not that: at a fractional scale factor the logical size is
// rounded, and multiplied back it can come out a pixel larger than the screen (1280 x 1024 at 1.5
// gives 853 x 683 points, which is 1280 x 1025 pixels).

// The screen's current mode; an empty size for no screen. On Wayland the compositor is asked for
// it (once for each size and scale of the screen).
QSize ScreenDeviceSize(const QScreen* screen);

// The window's size as the platform holds it; before the platform window exists, the best guess
// from the logical size.
QSize WindowDeviceSize(const QWindow* window);
