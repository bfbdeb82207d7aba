#pragma once

#include <QList>
#include <QRect>

class QKeyEvent;
class QScreen;
class QWindow;
struct wl_display;
struct wl_event_queue;
struct wl_registry;
struct wl_registry_listener;
struct wl_surface;

// Everything this program takes from Qt's platform layer, which Qt keeps private: reached here
// and nowhere else, so that a new Qt is met in this one file, which is built and tested with Qt
// 6.4 and 6.8 alike. Each is private for a reason of Qt's own:
// - the Wayland connection and a window's wl_surface: Qt 6.4 has no public way to either (the
//   connection is public from 6.5, a window's surface not even in 6.8), and the program's own
//   sub-surfaces and idle inhibitor must live on that connection and that surface;
// - the keys a key event could have typed in the keyboard's other layouts, which only Qt's key
//   mapper knows (its answer's type changed in 6.7);
// - a screen's and a window's geometry as the platform holds them, in the platform's own units,
//   and the ratio of those units to device pixels: Qt's public sizes are logical and rounded.

// Qt's connection to the compositor; null off Wayland.
wl_display* QtWaylandDisplay();
// The window's wl_surface; null off Wayland or before Qt has made it.
wl_surface* QtWaylandSurface(QWindow* window);

// The compositor's registry read on an event queue of the program's own on Qt's connection, so
// that Qt's queue sees none of its events while what it binds lives where Qt's surfaces live. The
// listener hears the globals in the first round trip, which the constructor waits for; false off
// Wayland or when the compositor does not answer. The registry goes first, then the queue: every
// object made on the queue must be gone, or moved to another, by then.
class QtWaylandQueue {
public:
    QtWaylandQueue(const wl_registry_listener* listener, void* data);
    ~QtWaylandQueue();
    QtWaylandQueue(const QtWaylandQueue&) = delete;
    QtWaylandQueue& operator=(const QtWaylandQueue&) = delete;

    explicit operator bool() const { return answered_; }
    // Waits until the compositor has answered everything asked on the queue so far.
    bool RoundTrip();
    wl_display* Display() const { return display_; }
    wl_event_queue* Queue() const { return queue_; }

private:
    wl_display* display_ = nullptr;
    wl_event_queue* queue_ = nullptr;
    wl_registry* registry_ = nullptr;
    bool answered_ = false;
};

// What the key could type in each of the keyboard's layouts, the first being the one in use:
// key codes with modifiers, as QKeySequence holds them.
QList<int> QtPossibleKeys(const QKeyEvent& event);

// The screen's geometry in the platform's units, and device pixels per unit; an empty rect when
// the screen has no platform screen.
QRect PlatformScreenGeometry(const QScreen* screen);
qreal PlatformScreenRatio(const QScreen* screen);
// The window's geometry in the platform's units, and the device pixels per unit its buffers are
// drawn at; an empty rect before Qt has made the platform window.
QRect PlatformWindowGeometry(const QWindow* window);
qreal PlatformWindowRatio(const QWindow* window);
