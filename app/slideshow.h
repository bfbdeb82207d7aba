#pragma once

#include "surfaces/display_settings.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>

// Steps forward through the Page cycle by itself, one pattern every so many seconds, in the window
// or full screen. While it runs, Space pauses and resumes it in every test (before any Space of
// the test's own); a pattern changed by anything but the slideshow ends it, and so does whoever
// runs it when full screen closes.
class Slideshow : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // show is called after every step to put the new pattern on the screens.
    Slideshow(DisplaySettings& settings, int seconds, std::function<void()> show, QObject* parent,
              Clock clock = std::chrono::steady_clock::now);
    ~Slideshow() override;

    int Seconds() const { return seconds_; }
    bool Paused() const { return paused_; }
    void TogglePause();
    // Steps on when the next pattern is due by the clock; the slideshow's timer calls it.
    void Tick();
    // Ends the slideshow if the pattern is no longer the one it showed.
    void CheckPattern();

signals:
    // Emitted once, as it ends; it is deleted later.
    void ended();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ArmTimer();
    void End();

    DisplaySettings& settings_;
    const int seconds_;
    std::function<void()> show_;
    Clock clock_;
    QTimer timer_;
    std::chrono::steady_clock::time_point due_;
    std::int32_t shown_;
    bool paused_ = false;
    bool ended_ = false;
};
