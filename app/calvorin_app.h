#pragma once

#include "app/main_frame.h"
#include "surfaces/display_settings.h"

#include <memory>

// The program's start: the settings from "settings.dat", or on a first run the disclaimer, which
// the user must accept; then the main frame. There is no document: everything shown lives in the
// display settings.
class CCalvorinApp {
public:
    explicit CCalvorinApp(DisplaySettings& settings = TheDisplaySettings());

    // Returns false when the program must end at once: the disclaimer was refused, or the frame
    // could not be made (which is reported). screenHeight is in Qt's logical pixels; 0 means the
    // primary screen's.
    bool InitInstance(int screenHeight = 0);

    CMainFrame* MainFrame() const { return frame_.get(); }

    static void OnAppAbout();

private:
    DisplaySettings& settings_;
    std::unique_ptr<CMainFrame> frame_;
};
