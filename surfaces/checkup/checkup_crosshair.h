#pragma once

#include "surfaces/checkup/checkup_steps.h"

#include <QPointF>
#include <QSize>

// Where the checkup's crosshair points, in device pixels of the monitor. It starts in the middle
// and stays on the screen whatever moves it.
class Crosshair {
public:
    explicit Crosshair(QSize screen);

    DevicePoint Position() const { return position_; }

    // An arrow key: one pixel, ten with Shift, a hundred with Ctrl (Ctrl wins when both are held).
    void Step(int dx, int dy, bool shift, bool ctrl);
    // The pointer at a position in the window's own (logical) coordinates: the device pixel under
    // it.
    void PointAt(QPointF logical, qreal devicePixelRatio);
    // The screen changed size: the crosshair stays where it was, as far as the new size allows.
    void Resize(QSize screen);

private:
    void MoveTo(long long x, long long y);

    QSize screen_;
    DevicePoint position_;
};
