#pragma once

#include "app/checkup/checkup_session.h"
#include "app/main_frame.h"
#include "app/settings/preferences.h"
#include "surfaces/display_settings.h"
#include "surfaces/monitors/monitor_choice.h"

#include <QCoreApplication>
#include <QObject>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

// The program's start: the settings from "settings.dat", or on a first run the disclaimer, which
// the user must accept; then the main frame. There is no document: everything shown lives in the
// display settings.
// What the command line asks of this run beyond the usual start.
struct StartChoices {
    std::optional<std::int32_t> pattern;               // over the one "settings.dat" gave
    std::optional<MonitorKey> screen;                  // for full screen in this run only
    bool everyScreen = false;                          // --screen all: every monitor, in this run only
    bool fullScreen = false;                           // open it once the frame is up
    CheckupOptions checkup;                            // --checkup, --report, --idle-minutes
    bool exercise = false;                             // --exercise: the pixel exerciser alone
    std::optional<std::chrono::minutes> exerciseLimit; // --exercise-minutes
    std::optional<VideoRange> range;                   // over the preference, in this run only
    TestChoiceOptions testChoices;                     // over the preferences, in this run only
    std::optional<int> slideshowSeconds;               // start a slideshow, this often
};

class CCalvorinApp {
    Q_DECLARE_TR_FUNCTIONS(CCalvorinApp)

public:
    explicit CCalvorinApp(DisplaySettings& settings = TheDisplaySettings(), StartChoices choices = {});

    CCalvorinApp(const CCalvorinApp&) = delete;
    CCalvorinApp& operator=(const CCalvorinApp&) = delete;

    // Returns false when the program must end at once: the disclaimer was refused, or the frame
    // could not be made (which is reported). screenHeight is in Qt's logical pixels; 0 means the
    // primary screen's.
    bool InitInstance(int screenHeight = 0);

    CMainFrame* MainFrame() const { return frame_.get(); }
    // What the program returns once its loop has ended: 1 when --checkup could not write the
    // report --report named, else 0.
    int ExitStatus() const { return exitStatus_; }

    static void OnAppAbout();

    // A signal to end (TerminationSignals) closes what is open as the user would: a running
    // checkup ends and saves its report without asking, a dialog or message box is cancelled,
    // the Welcome dialog shown again from the Help menu is agreed to (refusing would end without
    // saving), full-screen windows close, then the main window closes as its close box does,
    // which writes the settings. Before the main window exists, the first-run Welcome dialog is
    // refused, so nothing is written.
    void EndInOrder();

private:
    void RunCheckupAlone();
    void RunExerciserAlone();

    DisplaySettings& settings_;
    StartChoices choices_;
    std::unique_ptr<CMainFrame> frame_;
    QObject lifetime_; // ends the calls queued for this object when it goes
    bool frameClosed_ = false;
    int exitStatus_ = 0; // 1 when --checkup could not write the report --report named
};
