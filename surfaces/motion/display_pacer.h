#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>

class QWidget;

// Tells a window when the display has shown its last frame, so that it draws exactly one new
// picture per frame the display shows. Each RequestFrame() is answered by one frameDue(), at the
// display's next frame; the window draws its next picture then and asks again.
//
// How it learns of the display's frames depends on the platform: on Wayland from the compositor's
// frame callbacks, on X11 from the Present extension's notifications of the display's vertical
// blank where the server offers them, and otherwise from a timer at the screen's refresh rate,
// which is not synchronised to the display. Present and the timer only pace the drawing: neither
// makes the window free of tearing.
class DisplayPacer : public QObject {
    Q_OBJECT
public:
    // One way of learning when frames are shown. It calls the deliver function it was made with
    // once per Request, with the time the frame was shown on the monotonic clock, in nanoseconds.
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void Request() = 0;
        virtual void Cancel() = 0;
        virtual bool Synchronised() const = 0;
        virtual const char* Method() const = 0;
    };

    // window is a top-level widget; its native window is created if it has none yet.
    explicit DisplayPacer(QWidget* window, QObject* parent = nullptr);
    ~DisplayPacer() override;

    // Asks for one frameDue() at the display's next frame. Call it while painting a frame, or
    // after the frame has reached the display: on Wayland the request waits for the frame the
    // window last handed to the compositor. Asking again before the answer changes nothing.
    void RequestFrame();
    // Forgets an unanswered request.
    void Cancel();
    bool Pending() const { return pending_; }

    // Whether frames follow the display's own refresh rather than a timer.
    bool Synchronised() const;
    // "frame callbacks", "Present", "timer": how frames are paced, for reports.
    QString Method() const;
    // The refresh rate of the mode of the screen the window is on, in Hz; 0 when unknown.
    double ModeRate() const;

signals:
    // The display has shown the window's last frame at `timestamp` (nanoseconds on the monotonic
    // clock): time to draw the next one.
    void frameDue(qint64 timestamp);

private:
    void Deliver(std::int64_t timestamp);

    QPointer<QWidget> window_;
    std::unique_ptr<Backend> backend_;
    bool pending_ = false;
};

// Now on the monotonic clock that frame time stamps use, in nanoseconds.
std::int64_t MonotonicNanoseconds();
