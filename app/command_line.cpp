#include "app/command_line.h"

#include "app/checkup/checkup_report.h"
#include "app/video_range_preference.h"
#include "render/pattern_catalogue.h"
#include "render/whole_number.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

constexpr const char* kUsageHead =
    "usage: calvorin [options] [Qt options]\n"
    "\n"
    "Fills a window, or the whole screen, with test patterns for judging and adjusting a monitor.\n"
    "F1 to F9 choose the pattern, Page Down and Page Up step through every pattern and panel test\n"
    "(the Tests menu); R, G and B switch the colour channels; A or T the texts and the tests'\n"
    "legend; L the line thickness; F or a double click shows the pattern full screen, where any\n"
    "other key or a click returns (a modifier key alone never does). Custom colour, White window\n"
    "and Motion bars have keys of their own, which their legend lists. The choices are kept in\n"
    "\"settings.dat\" in the current directory; the monitor for full screen, the video levels of\n"
    "Tests > Broadcast and what the keys of the tests choose in ~/.config/calvorin/calvorin.conf.\n"
    "Tests > Checkup... (or --checkup) walks through the panel tests, marks defects and saves a\n"
    "report; Tests > Pixel exerciser... (or --exercise) flashes a square over stuck sub-pixels;\n"
    "View > Slideshow... (or --slideshow) steps through the patterns by themselves.\n"
    "\n";

constexpr const char* kUsageTail = "Qt's standard options, such as -platform, are accepted too.\n";

// What an option does with its value (empty for an option without one); an error message for a
// value it cannot take.
using Apply = std::optional<std::string> (*)(StartOptions&, std::string_view value);

template <std::size_t N> std::string ListText(const std::array<int, N>& list)
{
    std::string text;
    for (int value : list)
        text += (text.empty() ? "" : ", ") + std::to_string(value);
    return text;
}

// A value from a test's list, or the message that refuses it.
template <std::size_t N>
std::optional<std::string> TakeListed(std::optional<int>& into, std::string_view value, const std::array<int, N>& list,
                                      const char* option)
{
    into = ParseListed(value, list);
    if (!into)
        return "bad " + std::string(option) + " '" + std::string(value) + "': give one of " + ListText(list);
    return {};
}

// A whole number within range, or the message that refuses it.
template <typename Target>
std::optional<std::string> TakeNumber(Target& into, std::string_view value, WholeNumberRange range, const char* option)
{
    const auto number = range.Parse(value);
    if (!number)
        return range.Refusal(option, value);
    into = static_cast<int>(*number);
    return {};
}

struct Option {
    std::string_view name;
    const char* valueName; // nullptr: the option takes no value
    const char* help;
    Apply apply;
};

// clang-format off
constexpr std::array kOptions = {
    Option{"--list-screens", nullptr, "list the monitors, one a line, and exit (tab-separated: connector,\n"
                                      "size in pixels, refresh rate in Hz, device pixel ratio, 1:1 or\n"
                                      "scaled, manufacturer, model, serial, bits a channel the program\n"
                                      "hands the display server: 8 or 10, native mode WxH or unknown)",
           [](StartOptions& o, std::string_view) -> std::optional<std::string> { o.listScreens = true; return {}; }},
    Option{"--monitor-info", nullptr, "describe every monitor (or the one --screen names) from its EDID\n"
                                      "and exit: maker, model, serial, current and native mode and\n"
                                      "whether the monitor scales, size, gamma, primaries, HDR",
           [](StartOptions& o, std::string_view) -> std::optional<std::string> { o.monitorInfo = true; return {}; }},
    Option{"--json", nullptr, "print --monitor-info as one JSON document",
           [](StartOptions& o, std::string_view) -> std::optional<std::string> { o.json = true; return {}; }},
    Option{"--edid", "FILE", "with --monitor-info: describe a saved EDID file instead, with no\n"
                             "display needed",
           [](StartOptions& o, std::string_view value) -> std::optional<std::string> {
               if (value.empty())
                   return "--edid needs a file";
               o.edidFile = QString::fromLocal8Bit(value.data(), static_cast<qsizetype>(value.size()));
               return {};
           }},
    Option{"--screen", "NAME|N|all", "open full screen on this monitor in this run: a connector name,\n"
                                     "a number from 1 in --list-screens order, or all for one\n"
                                     "full-screen window on every monitor at once",
           [](StartOptions& o, std::string_view value) -> std::optional<std::string> {
               if (value.empty())
                   return "--screen needs a connector name or a number";
               o.screen = QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
               return {};
           }},
    Option{"--pattern", "NAME|N", "show this pattern: a name or number that calvorin-render --pattern\n"
                                  "takes (calvorin-render --help lists the names)",
           [](StartOptions& o, std::string_view value) -> std::optional<std::string> {
               o.pattern = ParsePatternArgument(value);
               if (!o.pattern)
                   return "unknown pattern '" + std::string(value) + "'";
               return {};
           }},
    Option{"--range", "full|limited", "draw the broadcast bars in full range (0-255) or limited range\n"
                                      "(16-235) in this run; Options > Video levels sets it for good",
           [](StartOptions& o, std::string_view value) -> std::optional<std::string> {
               o.range = ParseVideoRange(value);
               if (!o.range)
                   return "bad --range '" + std::string(value) + "': give full or limited";
               return {};
           }},
    Option{"--colour", "R,G,B|#RRGGBB", "the custom colour (Tests > Custom colour) in this run: three codes\n"
                                        "from 0 to 255, or six hex digits",
           [](StartOptions& o, std::string_view value) -> std::optional<std::string> {
               o.testChoices.colour = ParseColourCode(value);
               if (!o.testChoices.colour)
                   return "bad --colour '" + std::string(value) + "': give R,G,B (0 to 255 each) or #RRGGBB";
               return {};
           }},
    Option{"--window-percent", "P", "the white window's share of the screen in this run: 1, 2, 5, 10,\n"
                                    "18, 25, 50 or 100",
           [](StartOptions& o, std::string_view value) {
               return TakeListed(o.testChoices.windowPercent, value, kWindowPercents, "--window-percent");
           }},
    Option{"--speed", "S", "the motion bars' slowest speed in this run, pixels a frame: 1, 2,\n"
                           "3, 4, 6, 8, 12, 16, 24 or 32 (the others move at 2S and 4S)",
           [](StartOptions& o, std::string_view value) {
               return TakeListed(o.testChoices.motionSpeed, value, kMotionSpeeds, "--speed");
           }},
    Option{"--background", "L", "the motion bars' background in this run: 0, 64, 128 or 192",
           [](StartOptions& o, std::string_view value) {
               return TakeListed(o.testChoices.motionBackground, value, kMotionBackgrounds, "--background");
           }},
    Option{"--slideshow", "SECONDS", "step through the patterns by themselves, one every SECONDS\n"
                                     "(1 to 3600); Space pauses, a key that changes the pattern ends it",
           [](StartOptions& o, std::string_view value) {
               return TakeNumber(o.slideshowSeconds, value, {kSlideshowMinSeconds, kSlideshowMaxSeconds}, "--slideshow");
           }},
    Option{"--full-screen", nullptr, "open full screen once the window is up",
           [](StartOptions& o, std::string_view) -> std::optional<std::string> { o.fullScreen = true; return {}; }},
    Option{"--checkup", nullptr, "run the guided checkup full screen instead of showing the window,\n"
                                 "save its report and exit",
           [](StartOptions& o, std::string_view) -> std::optional<std::string> { o.checkup = true; return {}; }},
    Option{"--report", "PATH", "save the checkup's report without asking: PATH ends in .json or\n"
                               ".html, and both STEM.json and STEM.html are written",
           [](StartOptions& o, std::string_view value) -> std::optional<std::string> {
               o.report = QString::fromLocal8Bit(value.data(), static_cast<qsizetype>(value.size()));
               if (!ReportStem(*o.report))
                   return "--report needs a path ending in .json or .html, not '" + std::string(value) + "'";
               return {};
           }},
    Option{"--idle-minutes", "N", "pause a checkup step left alone for N minutes (0 to 1440, 0 never;\n"
                                  "3 unless given), so the panel does not hold a still picture",
           [](StartOptions& o, std::string_view value) {
               return TakeNumber(o.idleMinutes, value, {0, 1440}, "--idle-minutes");
           }},
    Option{"--measure-refresh", nullptr, "show the frame counter full screen (on --screen, else the chosen\n"
                                         "monitor) for --seconds, then print one line and exit\n"
                                         "(tab-separated: connector, measured Hz, the mode's Hz,\n"
                                         "frames shown, frames dropped, synchronised or not);\n"
                                         "a key, a click or a signal ends it early with status 1",
           [](StartOptions& o, std::string_view) -> std::optional<std::string> { o.measureRefresh = true; return {}; }},
    Option{"--seconds", "N", "how long --measure-refresh measures: 1 to 60 seconds, 5 if not given",
           [](StartOptions& o, std::string_view value) { return TakeNumber(o.seconds, value, {1, 60}, "--seconds"); }},
    Option{"--exercise", nullptr, "run the pixel exerciser full screen instead of showing the window:\n"
                                  "after a warning, Y flashes a square through red, green, blue,\n"
                                  "white and black over stuck sub-pixels; exit when it ends",
           [](StartOptions& o, std::string_view) -> std::optional<std::string> { o.exercise = true; return {}; }},
    Option{"--exercise-minutes", "N", "end the pixel exerciser after N minutes (1 to 600)",
           [](StartOptions& o, std::string_view value) {
               return TakeNumber(o.exerciseMinutes, value, {1, 600}, "--exercise-minutes");
           }},
};
// clang-format on

void PrintUsage()
{
    std::fputs(kUsageHead, stdout);
    for (const Option& option : kOptions) {
        std::string left(option.name);
        if (option.valueName)
            left += std::string(" ") + option.valueName;
        std::string help = option.help;
        for (std::size_t at = help.find('\n'); at != std::string::npos; at = help.find('\n', at + 1))
            help.insert(at + 1, 24, ' ');
        std::printf("  %-20s  %s\n", left.c_str(), help.c_str());
    }
    std::printf("  %-20s  %s\n", "--help", "print this and exit");
    std::printf("  %-20s  %s\n", "--version", "print the version and exit");
    std::fputs(kUsageTail, stdout);
}

int Refuse(const std::string& message)
{
    std::fprintf(stderr, "calvorin: %s (see calvorin --help)\n", message.c_str());
    return 2;
}

const Option* FindOption(std::string_view name)
{
    for (const Option& option : kOptions)
        if (option.name == name)
            return &option;
    return nullptr;
}

} // namespace

CommandLine ReadOwnOptions(int& argc, char** argv)
{
    CommandLine line;
    // --help and --version answer whatever else is on the line.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            PrintUsage();
            line.exitStatus = 0;
            return line;
        }
        if (argument == "--version") {
            std::printf("calvorin %s\n", CALVORIN_VERSION);
            line.exitStatus = 0;
            return line;
        }
    }

    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const std::size_t equals = argument.find('=');
        const Option* option = FindOption(argument.substr(0, equals));
        if (!option) {
            argv[kept++] = argv[i];
            continue;
        }
        std::string_view value;
        if (equals != std::string_view::npos) {
            if (!option->valueName) {
                line.exitStatus = Refuse(std::string(option->name) + " takes no value");
                return line;
            }
            value = argument.substr(equals + 1);
        } else if (option->valueName) {
            if (i + 1 >= argc) {
                line.exitStatus = Refuse(std::string(option->name) + " needs a value: " + option->valueName);
                return line;
            }
            value = argv[++i];
        }
        if (const auto error = option->apply(line.options, value)) {
            line.exitStatus = Refuse(*error);
            return line;
        }
    }
    argc = kept;
    argv[argc] = nullptr;

    // The measurement is a run of its own: it shows no main window, so nothing else applies.
    const StartOptions& o = line.options;
    const bool everyScreen = o.screen && IsEveryScreenArgument(*o.screen);
    if (o.measureRefresh && (o.listScreens || o.pattern || o.fullScreen || o.checkup || o.report || o.exercise ||
                             o.exerciseMinutes || o.range || o.slideshowSeconds))
        line.exitStatus = Refuse("--measure-refresh takes only --screen and --seconds");
    else if (o.monitorInfo &&
             (o.listScreens || o.pattern || o.fullScreen || o.checkup || o.report || o.exercise || o.exerciseMinutes ||
              o.range || o.seconds || o.measureRefresh || o.slideshowSeconds || (o.edidFile && o.screen)))
        line.exitStatus = Refuse("--monitor-info takes only --screen (a monitor), --json, or --edid");
    else if ((o.json || o.edidFile) && !o.monitorInfo)
        line.exitStatus = Refuse(std::string(o.json ? "--json" : "--edid") + " goes with --monitor-info");
    else if (o.slideshowSeconds && (o.checkup || o.exercise))
        line.exitStatus = Refuse("--slideshow shows the patterns: not with --checkup or --exercise");
    else if (o.exercise && (o.checkup || o.fullScreen))
        line.exitStatus = Refuse("--exercise runs alone: not with --checkup or --full-screen");
    else if (everyScreen && (o.checkup || o.measureRefresh || o.exercise))
        line.exitStatus = Refuse(std::string(o.checkup    ? "--checkup"
                                             : o.exercise ? "--exercise"
                                                          : "--measure-refresh") +
                                 " runs on one monitor: give --screen a monitor, not all");
    else if (o.seconds && !o.measureRefresh)
        line.exitStatus = Refuse("--seconds goes with --measure-refresh");
    return line;
}

bool IsEveryScreenArgument(const QString& screen) { return screen == QLatin1String("all"); }

std::optional<int> RefuseUnknownArguments(int argc, char** argv)
{
    if (argc <= 1)
        return std::nullopt;
    const std::string_view argument = argv[1];
    if (argument.starts_with('-'))
        std::fprintf(stderr, "calvorin: unknown option '%s' (see calvorin --help)\n", argv[1]);
    else
        std::fprintf(stderr, "calvorin: unexpected argument '%s': calvorin opens no files (see calvorin --help)\n",
                     argv[1]);
    return 2;
}

int RefuseOptionValue(const char* option, const QString& value, const char* why)
{
    return Refuse(std::string(option) + " " + value.toStdString() + ": " + why);
}
