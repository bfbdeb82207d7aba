#pragma once

#include "render/monitor_scaler.h"
#include "surfaces/display_settings.h"
#include "surfaces/motion/motion_animator.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

// The frame's client: paints the pattern the settings describe, keeping the canvas's 4:3 shape,
// and turns the function keys, the letter keys, a double click and the view's commands into
// changes of the settings. Handlers change the settings and ask for a repaint; only paintEvent
// draws.
class FullScreenGroup;
class MonitorChoice;
class QScreen;

class CCalvorinView : public QWidget {
    Q_OBJECT
public:
    explicit CCalvorinView(DisplaySettings& settings, QWidget* parent = nullptr);

    // Where the low-colour check asks for the size of the display's palette; by default the
    // view's screen. Tests put in a palette display.
    void SetPaletteSizeSource(std::function<int()> source);

    // Which monitor full screen opens on; without a choice, the one that shows the view.
    void SetMonitorChoice(const MonitorChoice* choice) { monitorChoice_ = choice; }

    void OnSelectPattern(std::int32_t pattern);
    void OnRgbRed();
    void OnRgbGreen();
    void OnRgbBlue();
    void OnOptionsText();
    void OnOptionsThickLines();
    void OnVideoRange(VideoRange range); // the broadcast bars' codes
    // The frames and timing of the test that moves, while one is shown.
    const MotionAnimator& Motion() const { return *motion_; }
    // Opens a new full-screen window; the view itself does not repaint.
    void OnViewFullScreen();
    // Shows settings changed elsewhere (a slideshow's step) here and in the open full-screen
    // windows.
    void ShowChangedSettingsEverywhere();

signals:
    // The settings changed through this view (or a full-screen window it opened closed), so
    // check marks and greying may need bringing up to date.
    void settingsChanged();
    // The full-screen windows this view opened have all closed.
    void fullScreenClosed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Changed();
    int PaletteSize() const;
    // Whether the monitor on that screen scales in its own scaler, as the monitor list knows.
    std::optional<MonitorScaler> MonitorScalerOn(const QScreen* screen) const;
    void ShowLowColourWarning();

    DisplaySettings& settings_;
    std::function<int()> paletteSize_;
    const MonitorChoice* monitorChoice_ = nullptr;
    QImage image_; // kept between paints so a repaint of the same size allocates nothing
    bool warningPending_ = false;
    // A test that moves draws one new frame per frame the display shows; the frame numbers start
    // again when such a test becomes current, and stand still while a full-screen window covers
    // the view.
    MotionAnimator* motion_;
    int coveringWindows_ = 0;
    QPointer<FullScreenGroup> fullScreen_; // the latest full-screen windows opened
};
