#pragma once

#include "app/settings/preferences.h"
#include "render/broadcast/video_levels.h"

#include <QString>

#include <cstdint>
#include <optional>

// What the program's own options ask of this run.
struct StartOptions {
    bool listScreens = false;
    bool monitorInfo = false;            // describe the monitors and exit
    bool json = false;                   // --monitor-info as JSON
    std::optional<QString> edidFile;     // --monitor-info of a saved EDID instead
    std::optional<QString> screen;       // a connector name, a number from 1 or "all", as given
    std::optional<std::int32_t> pattern; // applied after "settings.dat" is read
    bool fullScreen = false;
    bool checkup = false;
    std::optional<QString> report;       // ends in .json or .html
    int idleMinutes = 3;                 // 0 to 1440; 0 never pauses
    bool measureRefresh = false;         // measure the display's frame rate and exit
    std::optional<int> seconds;          // how long, 1 to 60
    bool exercise = false;               // the pixel exerciser alone, then exit
    std::optional<int> exerciseMinutes;  // 1 to 600: the exerciser ends by itself
    std::optional<VideoRange> range;     // the broadcast bars' range in this run, over the preference
    TestChoiceOptions testChoices;       // --colour, --window-percent, --speed, --background
    std::optional<int> slideshowSeconds; // --slideshow: start one, 1 to 3600 seconds a pattern
};

// The program's own options taken out of argv, and the exit status when the program must end at
// once: --help and --version answered (status 0), or a bad or missing value reported in one line
// (status 2). Runs before the application object exists, so it answers even without a display and
// neither reads nor writes the settings file. Anything it does not know stays in argv for Qt.
struct CommandLine {
    StartOptions options;
    std::optional<int> exitStatus;
};
CommandLine ReadOwnOptions(int& argc, char** argv);

// Whether --screen asks for every monitor at once.
bool IsEveryScreenArgument(const QString& screen);

// After Qt has taken its own options out of argv: reports what is left, if anything, in one line
// and returns the exit status 2.
std::optional<int> RefuseUnknownArguments(int argc, char** argv);

// Reports a bad value found once the display is open (an unknown screen) the way the options
// above are reported; returns the exit status 2.
int RefuseOptionValue(const char* option, const QString& value, const char* why);
