#pragma once

#include "surfaces/display_settings.h"
#include "surfaces/pattern_window.h"

#include <QObject>
#include <QPointer>

#include <vector>

class QScreen;
class QWidget;

// The full-screen windows opened together, one on each of a set of monitors, each drawing the
// current pattern in its own pixels. A key or a click in any of them acts on all: a change of the
// settings repaints every one, and whatever closes one closes them all. A monitor unplugged
// closes only its own window, and the keyboard moves on to one of the others. The group deletes
// itself once its last window has closed.
class FullScreenGroup : public QObject {
    Q_OBJECT
public:
    // Opens a window on each screen; the one on `focused` (else the first) gets the keyboard.
    // nullptr when not one could be opened. returnTo, if any, gets the keyboard back when the
    // last window closes.
    static FullScreenGroup* Open(DisplaySettings& settings, const std::vector<QScreen*>& screens, QScreen* focused,
                                 QWidget* returnTo);

    // The windows still open, in the order of their screens.
    std::vector<CFullScreenWnd*> Windows() const;

signals:
    // Emitted once, after the last window has closed.
    void closed();

private:
    explicit FullScreenGroup(QWidget* returnTo);
    void Add(CFullScreenWnd* window);
    void OneClosed(CFullScreenWnd* window);

    std::vector<QPointer<CFullScreenWnd>> windows_;
    QPointer<QWidget> returnTo_;
    bool closing_ = false; // a key, a click or the desktop's close closes them all
};
