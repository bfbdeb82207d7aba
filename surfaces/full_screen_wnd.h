#pragma once

#include "surfaces/display_settings.h"

#include <QWidget>

// Shows the current pattern over the whole screen that holds `over` (the primary screen when
// over is null): frameless, above all ordinary windows, with no visible pointer. The same keys as
// the view change the settings; any other key or a left click closes it. Each call makes a new,
// independent window that deletes itself after it closes; `closed` is emitted then so the view
// can show what changed.
class CFullScreenWnd : public QWidget {
    Q_OBJECT
public:
    // Creates and shows a new window; returns it, or nullptr when it could not be created.
    static CFullScreenWnd* Open(DisplaySettings& settings, QWidget* over);

signals:
    void closed();

private:
    CFullScreenWnd(DisplaySettings& settings, QScreen* screen);
    DisplaySettings& settings_;
};
