#include "app/slideshow.h"

#include "surfaces/key_table.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QWidget>

Slideshow::Slideshow(DisplaySettings& settings, int seconds, std::function<void()> show, QObject* parent, Clock clock)
    : QObject(parent), settings_(settings), seconds_(seconds), show_(std::move(show)), clock_(std::move(clock)),
      due_(clock_() + std::chrono::seconds(seconds)), shown_(settings.pattern)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &Slideshow::Tick);
    ArmTimer();
    qApp->installEventFilter(this);
}

Slideshow::~Slideshow() { qApp->removeEventFilter(this); }

void Slideshow::ArmTimer()
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due_ - clock_());
    timer_.start(std::max(left, std::chrono::milliseconds(0)));
}

void Slideshow::Tick()
{
    if (paused_ || ended_)
        return;
    const auto now = clock_();
    if (now < due_) {
        ArmTimer(); // a timer that fired early
        return;
    }
    SelectPattern(settings_, NextInCycle(settings_, true));
    shown_ = settings_.pattern;
    // From now, not from when it was due: after a stall the patterns do not race to catch up.
    due_ = now + std::chrono::seconds(seconds_);
    ArmTimer();
    show_();
}

void Slideshow::TogglePause()
{
    paused_ = !paused_;
    if (paused_) {
        timer_.stop();
        return;
    }
    // Each pattern is shown for the whole interval after a pause.
    due_ = clock_() + std::chrono::seconds(seconds_);
    ArmTimer();
}

void Slideshow::CheckPattern()
{
    if (settings_.pattern != shown_)
        End();
}

void Slideshow::End()
{
    if (ended_)
        return;
    ended_ = true;
    timer_.stop();
    qApp->removeEventFilter(this);
    emit ended();
    deleteLater();
}

bool Slideshow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || ended_)
        return false;
    // Keys typed into a dialog are the dialog's.
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || qobject_cast<QDialog*>(widget->window()))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Space) {
        if (!key->isAutoRepeat())
            TogglePause();
        return true;
    }
    // Whatever the key does happens first; a pattern it changed ends the slideshow.
    QMetaObject::invokeMethod(this, &Slideshow::CheckPattern, Qt::QueuedConnection);
    return false;
}
