#pragma once

#include "render/monitor_scaler.h"
#include "surfaces/display_settings.h"
#include "surfaces/full_screen_window.h"
#include "surfaces/motion/motion_animator.h"

#include <QImage>
#include <QPointer>
#include <QScreen>

#include <optional>

// The pattern window. It keeps its classic class name; FullScreenWindow is the base it shares
// with every other full-screen window.
//
// Shows the current pattern over one whole screen. The same keys as the view change the settings;
// any other key or a left click closes it. Each call makes a new, independent window that deletes
// itself after it closes; `closed` is emitted then so the view can show what changed. When its
// monitor is unplugged it closes the same way.
class CFullScreenWnd : public FullScreenWindow {
    Q_OBJECT
public:
    // Creates and shows a new window on screen; returns it, or nullptr when it could not be
    // created. returnTo, if any, gets the keyboard back when the window closes.
    static CFullScreenWnd* Open(DisplaySettings& settings, QScreen* screen, QWidget* returnTo);
    // On the screen that holds `over` (the primary screen when over is null).
    static CFullScreenWnd* Open(DisplaySettings& settings, QWidget* over);

    // The monitor's own scaler, for the legend of the still panel tests: set where the monitor is
    // known to run at a mode other than its panel's.
    void SetMonitorScaler(const std::optional<MonitorScaler>& scaler);
    const std::optional<MonitorScaler>& ShownMonitorScaler() const { return monitorScaler_; }

signals:
    // Emitted once, when the window closes; Qt does not repaint a window that is merely
    // uncovered, so whoever shows the settings elsewhere repaints on this.
    void closed();
    // A key changed the settings this window shows; it repaints itself.
    void settingsChanged();
    // A key, a click or the desktop asked to close this window; it closes itself (the desktop's
    // close, at once). Not emitted when its monitor goes away.
    void closeRequested();

protected:
    QImage* Compose(const QRegion& region) override;
    void Presented() override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    CFullScreenWnd(DisplaySettings& settings, QScreen* screen);
    void FitFrameToWindow();
    void ShowChangedSettings();
    // Ten bits a channel for a pattern that has them where they reach the display; else eight.
    QImage::Format PictureFormat() const;

    DisplaySettings& settings_;
    // What the window shows, in device pixels. Nothing erases it: whatever a pattern leaves
    // undrawn keeps what was there, which at first is what the screen showed.
    QImage frame_;
    std::optional<DisplaySettings> drawnFor_; // the settings frame_ shows, if any
    // A test with a ten-bit form, where ten bits reach the display server, is drawn here instead
    // (Format_RGB30, the size of frame_); it covers every pixel.
    QImage tenBitFrame_;
    std::optional<DisplaySettings> tenBitDrawnFor_;
    std::optional<MonitorScaler> monitorScaler_;
    // A test that moves is drawn again for every frame the display shows, from frame 0 when the
    // window opens or the test becomes current.
    MotionAnimator* motion_;
    bool moving_ = false;          // what frame_ shows is a test that moves
    std::int64_t drawnFrame_ = -1; // the frame of a test that moves that frame_ shows
    QPointer<QWidget> returnTo_;   // the window to give the keyboard back to
};
