#pragma once

#include "app/main_frame.h"
#include "surfaces/display_settings.h"
#include "surfaces/monitor_choice.h"

#include <cstdint>
#include <memory>
#include <optional>

// The program's start: the settings from "settings.dat", or on a first run the disclaimer, which
// the user must accept; then the main frame. There is no document: everything shown lives in the
// display settings.
// What the command line asks of this run beyond the usual start.
struct StartChoices {
    std::optional<std::int32_t> pattern; // over the one "settings.dat" gave
    std::optional<MonitorKey> screen;    // for full screen in this run only
    bool fullScreen = false;             // open it once the frame is up
};

class CCalvorinApp {
public:
    explicit CCalvorinApp(DisplaySettings& settings = TheDisplaySettings(), StartChoices choices = {});

    // Returns false when the program must end at once: the disclaimer was refused, or the frame
    // could not be made (which is reported). screenHeight is in Qt's logical pixels; 0 means the
    // primary screen's.
    bool InitInstance(int screenHeight = 0);

    CMainFrame* MainFrame() const { return frame_.get(); }

    static void OnAppAbout();

private:
    DisplaySettings& settings_;
    StartChoices choices_;
    std::unique_ptr<CMainFrame> frame_;
};
