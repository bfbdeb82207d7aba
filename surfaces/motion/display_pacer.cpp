/*
 * Passes on one frame time per request from a backend picked once, at construction, by platform
 * name. RequestFrame and Cancel set and clear pending_, and Deliver lets a time through only while
 * it is set, so late or repeated deliveries are dropped.
 */
#include "surfaces/motion/display_pacer.h"

#include "surfaces/motion/pacer_backends.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <chrono>

std::int64_t MonotonicNanoseconds()
{
    // steady_clock is CLOCK_MONOTONIC on Linux, the clock the X server's Present times use too.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

DisplayPacer::DisplayPacer(QWidget* window, QObject* parent) : QObject(parent), window_(window)
{
    auto deliver = [this](std::int64_t timestamp) { Deliver(timestamp); };
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")))
        backend_ = MakeFrameCallbackPacer(window, deliver);
    else if (platform == QLatin1String("xcb"))
        backend_ = MakePresentPacer(window, deliver);
    // Reached on other platforms, and also when the platform's own maker returned nothing.
    if (!backend_)
        backend_ = MakeTimerPacer([this] { return ModeRate(); }, deliver);
}

DisplayPacer::~DisplayPacer() = default;

void DisplayPacer::RequestFrame()
{
    if (pending_)
        return;
    // Set before Request(), so that Deliver() would accept even an answer given during that call.
    pending_ = true;
    backend_->Request();
}

void DisplayPacer::Cancel()
{
    if (!pending_)
        return;
    pending_ = false;
    backend_->Cancel();
}

void DisplayPacer::Deliver(std::int64_t timestamp)
{
    if (!pending_)
        return;
    // Cleared before the signal, so a slot of frameDue() can call RequestFrame() at once and not
    // be turned away as already pending.
    pending_ = false;
    emit frameDue(timestamp);
}

bool DisplayPacer::Synchronised() const { return backend_->Synchronised(); }

QString DisplayPacer::Method() const { return QString::fromLatin1(backend_->Method()); }

double DisplayPacer::ModeRate() const
{
    // window_ becomes null once the widget is destroyed; the primary screen stands in then.
    const QScreen* screen = window_ ? window_->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->refreshRate() : 0;
}
