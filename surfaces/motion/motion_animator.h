#pragma once

#include "render/motion_status.h"
#include "surfaces/motion/display_pacer.h"
#include "surfaces/motion/frame_clock.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <memory>

class QWidget;
class QWindow;

// Keeps a motion test moving in one widget: one new frame per frame the display shows. The
// widget draws frame Clock().FrameNumber() in its paint handler and then calls FramePainted(),
// which asks the pacer for the display's next frame; when it comes, the clock counts the frame
// shown and frameAdvanced() asks the widget to repaint what changes. A widget that stops calling
// FramePainted() (its pattern is no longer a motion test) stops the animation.
//
// While the widget is hidden, its window is not exposed (a Wayland compositor stops sending
// frames to a window nobody sees), or the widget is suspended (covered by a full-screen window),
// the animation stands still, and the gap counts as a pause, not as dropped frames.
class MotionAnimator : public QObject {
    Q_OBJECT
public:
    explicit MotionAnimator(QWidget* widget);
    ~MotionAnimator() override;

    // Back to frame 0, as when a motion test becomes current.
    void Restart();
    // Follows the pattern about to be painted: a test that moves starts again from frame 0 when it
    // becomes current. Returns whether the pattern moves.
    bool Follow(std::int32_t pattern);
    // Call after painting a frame of a motion test.
    void FramePainted();
    // Stops asking for frames until resumed, as while the widget is covered.
    void SetSuspended(bool suspended);

    const FrameClock& Clock() const { return clock_; }
    // Whether frames follow the display's own refresh; false before the first frame was painted.
    bool Synchronised() const;
    // Whether the animation is waiting for the display's next frame.
    bool Running() const;
    // The frame to draw and the timing measured so far, for the legend.
    MotionStatus Status() const;

signals:
    // The display showed frame `shown`; the widget should repaint what differs in frame
    // shown + 1, which it then draws.
    void frameAdvanced(qint64 shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool EnsurePacer();
    void Pause();
    void OnFrameDue(qint64 timestamp);

    QWidget* widget_;
    std::unique_ptr<DisplayPacer> pacer_;
    QPointer<QWindow> window_;
    FrameClock clock_;
    bool suspended_ = false;
    std::int32_t followed_ = 0; // the test that moves painted last, 0 for none
};
