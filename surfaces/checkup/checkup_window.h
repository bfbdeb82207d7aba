#pragma once

#include "surfaces/checkup/checkup_controls.h"
#include "surfaces/checkup/checkup_idle.h"
#include "surfaces/display_settings.h"
#include "surfaces/full_screen_window.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <chrono>
#include <memory>

// The guided checkup over one whole screen, drawing every step in the monitor's own pixels with
// its own key table (the classic full-screen window and its keys are another thing). It only
// shows and steers the checkup; whoever opened it saves the report when it ends, then tells it
// what became of the report.
class CheckupWindow : public FullScreenWindow {
    Q_OBJECT
public:
    struct Options {
        // Said first on the first step's panel (that the monitor is not 1:1); empty for nothing.
        QString notice;
        // A step left alone this long pauses; zero never pauses.
        std::chrono::milliseconds idleLimit = std::chrono::minutes(3);
        // The test card is drawn with these texts and lines; the channels are always all on.
        DisplaySettings card;
    };

    // Creates and shows the window on screen; nullptr when it could not be made.
    static CheckupWindow* Open(QScreen* screen, Options options);

    const CheckupSteps& Steps() const { return state_->steps; }

    // Ends the checkup where it stands, as Escape does.
    void End();
    // The line under the summary (where the report went) and the window back on top, if it was
    // hidden while the report was saved.
    void ShowReportStatus(const QString& status);

signals:
    // The checkup has just ended and the summary is up: save the report now.
    void ended();
    // Emitted once, when the window closes.
    void closed();

protected:
    QImage* Compose(const QRegion& region) override;
    void OnScreenRemoved() override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    CheckupWindow(QScreen* screen, Options options);
    void Apply(CheckupOutcome outcome);
    void Touch();
    void ArmIdleTimer();
    void OnIdleTimer();
    void DrawStep(int step);

    Options options_;
    QElapsedTimer clock_;
    std::unique_ptr<CheckupState> state_;
    IdleWatch idle_;
    QTimer idleTimer_;
    QImage pattern_; // the current step's pattern, kept while the crosshair moves over it
    int patternStep_ = -1;
    QImage frame_; // what the window shows, in device pixels
    QString reportStatus_;
    bool closedEmitted_ = false; // a close that is asked twice is still one close
};
