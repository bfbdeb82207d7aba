#pragma once

#include "render/motion_status.h"
#include "surfaces/full_screen_window.h"
#include "surfaces/motion/motion_animator.h"

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>

class QScreen;

// What a refresh measurement found.
struct RefreshResult {
    QString connector;
    double measuredRate = 0; // (frames - 1) / time from the first frame to the last
    double modeRate = 0;
    std::int64_t frames = 0;
    std::int64_t dropped = 0;
    bool synchronised = false;
};

// The result as one line, fields separated by one tab, numbers with a full stop whatever the
// locale: connector, measured rate, mode's rate, frames, dropped frames, "synchronised" or "not
// synchronised".
QString RefreshResultLine(const RefreshResult& result);

// Shows a moving test full screen on one screen and measures the display's frame rate from the
// frames it shows, for a number of seconds counted from the first frame shown at the screen's full
// size (a compositor may show the window smaller first). It then emits finished(); any key, a click
// or Cancel() ends it early with cancelled(), and a display that shows no frame of it at full size
// for stallSeconds with stalled(). It closes itself in every case.
class RefreshMeasurementWnd : public FullScreenWindow {
    Q_OBJECT
public:
    // Draws frame `status.frame` over the whole image, and returns what changed since the previous
    // frame in the image's device pixels (an empty region: everything).
    using DrawFrame = std::function<QRegion(QImage& image, const MotionStatus& status)>;

    static constexpr int kStallSeconds = 5;

    RefreshMeasurementWnd(QScreen* screen, int seconds, DrawFrame draw, int stallSeconds = kStallSeconds);

    void Cancel();

signals:
    void finished(const RefreshResult& result);
    void cancelled();
    // No frame came at full size for stallSeconds: the window is hidden, or never covered the
    // screen, or the display sends no frames.
    void stalled();

protected:
    QImage* Compose(const QRegion& region) override;
    void Presented() override;
    void OnScreenRemoved() override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool AtFullSize() const;
    void OnFrameAdvanced(qint64 shown);
    MotionStatus Status() const;

    std::int64_t seconds_;
    DrawFrame draw_;
    MotionAnimator animator_;
    QImage frame_;
    std::int64_t drawnFrame_ = -1;
    bool counting_ = false; // the clock counts from the first frame at full size
    bool done_ = false;
    QTimer* watchdog_;
};
Q_DECLARE_METATYPE(RefreshResult)
