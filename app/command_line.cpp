/*
 * Takes the program's own options out of argv, fills a StartOptions from them, and settles whether
 * the program should end at once and with which status. One table, kOptions, drives both the
 * parsing and the help text. ReadOwnOptions answers help and version first, then applies the
 * options one by one, then refuses combinations that make no sense together. What it does not know
 * stays in argv for Qt, so RefuseUnknownArguments must run after Qt has removed its own options,
 * or it would refuse those. Messages are translated by Say, and refusals go to stderr with status
 * 2.
 */
#include "app/command_line.h"

#include "app/checkup/checkup_report.h"
#include "app/settings/preferences.h"
#include "render/pattern_catalogue.h"
#include "render/translations.h"
#include "render/whole_number.h"

#include <QCoreApplication>

#include <array>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

namespace {

//: calvorin --help, lines of at most 96 characters; "settings.dat", file paths, menu names
//: and key names as the program shows them
constexpr const char* kUsageHead = QT_TRANSLATE_NOOP(
    "CommandLine", "usage: calvorin [options] [Qt options]\n"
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
                   "\n");

//: Last line of calvorin --help; -platform is an option's name
constexpr const char* kUsageTail =
    QT_TRANSLATE_NOOP("CommandLine", "Qt's standard options, such as -platform, are accepted too.\n");

// A text of the command line in the user's language, its %1, %2... replaced in one pass so that
// a value given on the line is shown as it was typed, whatever it contains.
std::string Say(const char* text, std::initializer_list<std::string_view> args = {})
{
    // The context must equal the one in the QT_TRANSLATE_NOOP marks. Those marks merely collect
    // the texts for translation; the lookup happens here, at run time.
    return TranslatedWith("CommandLine", text, args);
}

// What an option does with its value (empty for an option without one); an error message for a
// value it cannot take.
using Apply = std::optional<std::string> (*)(StartOptions&, std::string_view value);

// Joins the values for a message: 0, 64 and 128 become "0, 64, 128". The separator goes before
// each value but the first.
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
    // Assigned before the test, so a refused value leaves the option empty rather than at an
    // earlier choice.
    into = ParseListed(value, list);
    if (!into)
        //: %1 is an option, %2 the value given, %3 the values it takes
        return Say(QT_TRANSLATE_NOOP("CommandLine", "bad %1 '%2': give one of %3"), {option, value, ListText(list)});
    // An empty result is success here and in every apply function, since what they return is the
    // error message.
    return {};
}

// A whole number within range, or the message that refuses it.
template <typename Target>
std::optional<std::string> TakeNumber(Target& into, std::string_view value, WholeNumberRange range, const char* option)
{
    // Unlike TakeListed, this leaves the target untouched when the value is refused. The template
    // lets the target be any type that an int can be assigned to.
    const auto number = range.Parse(value);
    if (!number)
        return range.Refusal(option, value);
    // The narrowing relies on the range: a caller's upper limit must fit an int.
    into = static_cast<int>(*number);
    return {};
}

// One row is all an option needs to be parsed and listed in the help. A valueName makes the parser
// demand a value and prints the placeholder in the help; without one, a value given with = is
// refused. The value that apply receives is a view into argv, so a text to be kept has to be
// copied.
struct Option {
    std::string_view name;
    const char* valueName; // nullptr: the option takes no value
    const char* help;
    Apply apply;
};

// clang-format off
//: An option's help in calvorin --help; its lines hold at most 66 characters
constexpr std::array kOptions = {
    Option{"--list-screens", nullptr, QT_TRANSLATE_NOOP("CommandLine", "list the monitors, one a line, and exit (tab-separated: connector,\n"
                                      "size in pixels, refresh rate in Hz, device pixel ratio, 1:1 or\n"
                                      "scaled, manufacturer, model, serial, bits a channel the program\n"
                                      "hands the display server: 8 or 10, native mode WxH or unknown)"),
           [](StartOptions& o, std::string_view) -> std::optional<std::string> { o.listScreens = true; return {}; }},
    Option{"--monitor-info", nullptr, QT_TRANSLATE_NOOP("CommandLine", "describe every monitor (or the one --screen names) from its EDID\n"
                                      "and exit: maker, model, serial, current and native mode and\n"
                                      "whether the monitor scales, size, gamma, primaries, HDR; the\n"
                                      "EDID comes from the X server (RandR), or on Wayland from the\n"
                                      "kernel (/sys/class/drm), else the compositor's output devices"),
           [](StartOptions& o, std::string_view) -> std::optional<std::string> { o.monitorInfo = true; return {}; }},
    Option{"--json", nullptr, QT_TRANSLATE_NOOP("CommandLine", "print --monitor-info as one JSON document"),
           [](StartOptions& o, std::string_view) -> std::optional<std::string> { o.json = true; return {}; }},
    Option{"--edid", "FILE", QT_TRANSLATE_NOOP("CommandLine", "with --monitor-info: describe a saved EDID file instead, with no\n"
                             "display needed"),
           [](StartOptions& o, std::string_view value) -> std::optional<std::string> {
               // The parser makes sure that a value is present, not that it has any text:
               // "--edid=" arrives here as an empty value.
               if (value.empty())
                   return Say(QT_TRANSLATE_NOOP("CommandLine", "--edid needs a file"));
               // File names come in the encoding of the user's locale, hence the local conversion.
               // The length is passed because a string_view does not promise a terminating zero.
               o.edidFile = QString::fromLocal8Bit(value.data(), static_cast<qsizetype>(value.size()));
               return {};
           }},
    Option{"--screen", "NAME|N|all", QT_TRANSLATE_NOOP("CommandLine", "open full screen on this monitor in this run: a connector name,\n"
                                     "a number from 1 in --list-screens order, or all for one\n"
                                     "full-screen window on every monitor at once"),
           [](StartOptions& o, std::string_view value) -> std::optional<std::string> {
               if (value.empty())
                   return Say(QT_TRANSLATE_NOOP("CommandLine", "--screen needs a connector name or a number"));
               // Only an empty name is refused at this point. The text is kept as typed, and
               // whether it is a connector, a number or "all" is told later.
               o.screen = QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
               return {};
           }},
    Option{"--pattern", "NAME|N", QT_TRANSLATE_NOOP("CommandLine", "show this pattern: a name or number that calvorin-render --pattern\n"
                                  "takes (calvorin-render --help lists the names)"),
           [](StartOptions& o, std::string_view value) -> std::optional<std::string> {
               o.pattern = ParsePatternArgument(value);
               // An empty pattern would afterwards look the same as an option that was not given,
               // so the failure has to be reported here and now.
               if (!o.pattern)
                   return Say(QT_TRANSLATE_NOOP("CommandLine", "unknown pattern '%1'"), {value});
               return {};
           }},
    Option{"--range", "full|limited", QT_TRANSLATE_NOOP("CommandLine", "draw the broadcast bars in full range (0-255) or limited range\n"
                                      "(16-235) in this run; Options > Video levels sets it for good"),
           [](StartOptions& o, std::string_view value) -> std::optional<std::string> {
               // Stores the parse result directly; an empty one means the word was not recognised
               // and ends the run with the message below.
               o.range = ParseVideoRange(value);
               if (!o.range)
                   return Say(QT_TRANSLATE_NOOP("CommandLine", "bad --range '%1': give full or limited"), {value});
               return {};
           }},
    Option{"--colour", "R,G,B|#RRGGBB", QT_TRANSLATE_NOOP("CommandLine", "the custom colour (Tests > Custom colour) in this run: three codes\n"
                                        "from 0 to 255, or six hex digits"),
           [](StartOptions& o, std::string_view value) -> std::optional<std::string> {
               // The three codes form a single argument, as in --colour 255,128,0; with spaces
               // between them, the later codes would be left over as separate arguments.
               o.testChoices.colour = ParseColourCode(value);
               if (!o.testChoices.colour)
                   return Say(QT_TRANSLATE_NOOP("CommandLine", "bad --colour '%1': give R,G,B (0 to 255 each) or #RRGGBB"), {value});
               return {};
           }},
    Option{"--window-percent", "P", QT_TRANSLATE_NOOP("CommandLine", "the white window's share of the screen in this run: 1, 2, 5, 10,\n"
                                    "18, 25, 50 or 100"),
           [](StartOptions& o, std::string_view value) {
               // The list is both the test and the source of the values named in the refusal. The
               // help text above spells the same values by hand, so a change to the list needs a
               // change there, and in its translations.
               return TakeListed(o.testChoices.windowPercent, value, kWindowPercents, "--window-percent");
           }},
    Option{"--speed", "S", QT_TRANSLATE_NOOP("CommandLine", "the motion bars' slowest speed in this run, pixels a frame: 1, 2,\n"
                           "3, 4, 6, 8, 12, 16, 24 or 32 (the others move at 2S and 4S)"),
           [](StartOptions& o, std::string_view value) {
               return TakeListed(o.testChoices.motionSpeed, value, kMotionSpeeds, "--speed");
           }},
    Option{"--background", "L", QT_TRANSLATE_NOOP("CommandLine", "the motion bars' background in this run: 0, 64, 128 or 192"),
           [](StartOptions& o, std::string_view value) {
               return TakeListed(o.testChoices.motionBackground, value, kMotionBackgrounds, "--background");
           }},
    Option{"--slideshow", "SECONDS", QT_TRANSLATE_NOOP("CommandLine", "step through the patterns by themselves, one every SECONDS\n"
                                     "(1 to 3600); Space pauses, a key that changes the pattern ends it"),
           [](StartOptions& o, std::string_view value) {
               // The limits come from constants, while the help text names them as figures; keep
               // the two in step.
               return TakeNumber(o.slideshowSeconds, value, {kSlideshowMinSeconds, kSlideshowMaxSeconds}, "--slideshow");
           }},
    Option{"--full-screen", nullptr, QT_TRANSLATE_NOOP("CommandLine", "open full screen once the window is up"),
           [](StartOptions& o, std::string_view) -> std::optional<std::string> { o.fullScreen = true; return {}; }},
    Option{"--checkup", nullptr, QT_TRANSLATE_NOOP("CommandLine", "run the guided checkup full screen instead of showing the window,\n"
                                 "save its report and exit"),
           [](StartOptions& o, std::string_view) -> std::optional<std::string> { o.checkup = true; return {}; }},
    Option{"--report", "PATH", QT_TRANSLATE_NOOP("CommandLine", "save the checkup's report without asking: PATH ends in .json or\n"
                               ".html, and both STEM.json and STEM.html are written"),
           [](StartOptions& o, std::string_view value) -> std::optional<std::string> {
               o.report = QString::fromLocal8Bit(value.data(), static_cast<qsizetype>(value.size()));
               // ReportStem gives nothing for a path it cannot use, so a wrong ending is refused
               // before anything starts, not after a whole checkup has been done.
               if (!ReportStem(*o.report))
                   return Say(QT_TRANSLATE_NOOP("CommandLine", "--report needs a path ending in .json or .html, not '%1'"), {value});
               return {};
           }},
    Option{"--idle-minutes", "N", QT_TRANSLATE_NOOP("CommandLine", "pause a checkup step left alone for N minutes (0 to 1440, 0 never;\n"
                                  "3 unless given), so the panel does not hold a still picture"),
           [](StartOptions& o, std::string_view value) {
               // The one range here written to start at 0, because 0 is a meaningful value: it
               // turns the pause off. An upper limit of 1440 minutes is one day.
               return TakeNumber(o.idleMinutes, value, {0, 1440}, "--idle-minutes");
           }},
    Option{"--measure-refresh", nullptr, QT_TRANSLATE_NOOP("CommandLine", "show the frame counter full screen (on --screen, else the chosen\n"
                                         "monitor) for --seconds, then print one line and exit\n"
                                         "(tab-separated: connector, measured Hz, the mode's Hz,\n"
                                         "frames shown, frames dropped, synchronised or not);\n"
                                         "a key, a click or a signal ends it early with status 1"),
           [](StartOptions& o, std::string_view) -> std::optional<std::string> { o.measureRefresh = true; return {}; }},
    Option{"--seconds", "N", QT_TRANSLATE_NOOP("CommandLine", "how long --measure-refresh measures: 1 to 60 seconds, 5 if not given"),
           [](StartOptions& o, std::string_view value) { return TakeNumber(o.seconds, value, {1, 60}, "--seconds"); }},
    Option{"--exercise", nullptr, QT_TRANSLATE_NOOP("CommandLine", "run the pixel exerciser full screen instead of showing the window:\n"
                                  "after a warning, Y flashes a square through red, green, blue,\n"
                                  "white and black over stuck sub-pixels; exit when it ends"),
           [](StartOptions& o, std::string_view) -> std::optional<std::string> { o.exercise = true; return {}; }},
    Option{"--exercise-minutes", "N", QT_TRANSLATE_NOOP("CommandLine", "end the pixel exerciser after N minutes (1 to 600)"),
           [](StartOptions& o, std::string_view value) {
               // The upper limit of 600 minutes is ten hours.
               return TakeNumber(o.exerciseMinutes, value, {1, 600}, "--exercise-minutes");
           }},
};
// clang-format on

void PrintUsage()
{
    std::fputs(Say(kUsageHead).c_str(), stdout);
    // The help follows the order of the table, so a new row appears where it is inserted.
    for (const Option& option : kOptions) {
        std::string left(option.name);
        if (option.valueName)
            left += std::string(" ") + option.valueName;
        std::string help = Say(option.help);
        // Indents the continuation lines under the first: two spaces, a column of 20 and two more
        // spaces make 24. The search resumes just after the newline it found, and the spaces put
        // in there hold no newline, so the loop ends.
        for (std::size_t at = help.find('\n'); at != std::string::npos; at = help.find('\n', at + 1))
            help.insert(at + 1, 24, ' ');
        // The column width pads but does not cut. "--colour R,G,B|#RRGGBB" has 22 characters and
        // pushes the first line of its help two places to the right.
        std::printf("  %-20s  %s\n", left.c_str(), help.c_str());
    }
    // These two have no row in kOptions, because ReadOwnOptions handles them in a pass of its own;
    // they are listed by hand.
    std::printf("  %-20s  %s\n", "--help", Say(QT_TRANSLATE_NOOP("CommandLine", "print this and exit")).c_str());
    std::printf("  %-20s  %s\n", "--version",
                Say(QT_TRANSLATE_NOOP("CommandLine", "print the version and exit")).c_str());
    std::fputs(Say(kUsageTail).c_str(), stdout);
}

// Prints the message and returns the status without ending the program. The caller has to pass the
// status on, otherwise the run would simply continue.
int Refuse(const std::string& message)
{
    //: On the terminal; %1 says what is wrong with the command line
    std::fprintf(stderr, "%s\n",
                 Say(QT_TRANSLATE_NOOP("CommandLine", "calvorin: %1 (see calvorin --help)"), {message}).c_str());
    return 2;
}

// Names must match in full: "--full" does not find --full-screen. A null result is no error, it
// means the argument is not one of ours. The pointer leads into the constant table and stays valid
// for the whole run.
const Option* FindOption(std::string_view name)
{
    for (const Option& option : kOptions)
        if (option.name == name)
            return &option;
    return nullptr;
}

} // namespace

// Reads the line in two passes and then checks the combinations. Once exitStatus is set the caller
// should end with it and not use argc and argv: a refusal in the middle of the line returns when
// argv may be partly rearranged and argc still has its old value.
CommandLine ReadOwnOptions(int& argc, char** argv)
{
    CommandLine line;
    // --help and --version answer whatever else is on the line.
    for (int i = 1; i < argc; ++i) {
        // This pass knows nothing of options and their values, so "--screen --help" prints the
        // help instead of taking --help as a screen name. If both --help and --version are given,
        // the one that comes first wins.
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

    // The arguments not taken are moved forward within argv, starting after the program's name.
    // kept never gets ahead of i, so nothing is overwritten before it is read. "calvorin -platform
    // xcb --json --monitor-info" ends as "calvorin -platform xcb" with argc 3.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Only the first = separates name and value, so "--report=a=b.json" gives the value
        // "a=b.json". Without any =, find returns npos and substr takes the whole argument as the
        // name.
        const std::size_t equals = argument.find('=');
        const Option* option = FindOption(argument.substr(0, equals));
        if (!option) {
            // Kept whole, including any = part, so that Qt sees it exactly as it was typed.
            argv[kept++] = argv[i];
            continue;
        }
        std::string_view value;
        if (equals != std::string_view::npos) {
            // Even an empty value is refused for a plain switch: "--json=" stops here.
            if (!option->valueName) {
                line.exitStatus = Refuse(Say(QT_TRANSLATE_NOOP("CommandLine", "%1 takes no value"), {option->name}));
                return line;
            }
            value = argument.substr(equals + 1);
        } else if (option->valueName) {
            // The option is the last argument, so reading the next one would hand on the null
            // pointer that ends argv.
            if (i + 1 >= argc) {
                line.exitStatus = Refuse(
                    Say(QT_TRANSLATE_NOOP("CommandLine", "%1 needs a value: %2"), {option->name, option->valueName}));
                return line;
            }
            // Takes the next argument whatever it looks like, even one starting with a dash:
            // "--screen --json" asks for a screen named --json. Advancing i keeps the value from
            // being read again as an option or left over for Qt.
            value = argv[++i];
        }
        // The first bad value ends the reading, so a single message is printed. An option may be
        // repeated, and the last one counts: "--seconds 5 --seconds 9" measures for 9.
        if (const auto error = option->apply(line.options, value)) {
            line.exitStatus = Refuse(*error);
            return line;
        }
    }
    argc = kept;
    // C and C++ programs expect a null pointer after the last argument. The slot exists, since
    // kept is at most the argc the program was started with.
    argv[argc] = nullptr;

    // The measurement is a run of its own: it shows no main window, so nothing else applies.
    const StartOptions& o = line.options;
    // Worked out once here, because it combines with three different modes below.
    const bool everyScreen = o.screen && IsEveryScreenArgument(*o.screen);
    // A chain, so that a line breaking several rules gets one message, from the first rule that
    // applies. The rules complement each other: --json with --measure-refresh passes this test and
    // is refused further down, as --json goes with --monitor-info. A new option that starts a mode
    // of its own has to be added to the lists of the first two rules as well.
    if (o.measureRefresh && (o.listScreens || o.pattern || o.fullScreen || o.checkup || o.report || o.exercise ||
                             o.exerciseMinutes || o.range || o.slideshowSeconds))
        line.exitStatus =
            Refuse(Say(QT_TRANSLATE_NOOP("CommandLine", "--measure-refresh takes only --screen and --seconds")));
    else if (o.monitorInfo &&
             (o.listScreens || o.pattern || o.fullScreen || o.checkup || o.report || o.exercise || o.exerciseMinutes ||
              o.range || o.seconds || o.measureRefresh || o.slideshowSeconds || (o.edidFile && o.screen)))
        line.exitStatus = Refuse(
            Say(QT_TRANSLATE_NOOP("CommandLine", "--monitor-info takes only --screen (a monitor), --json, or --edid")));
    else if ((o.json || o.edidFile) && !o.monitorInfo)
        line.exitStatus = Refuse(
            Say(QT_TRANSLATE_NOOP("CommandLine", "%1 goes with --monitor-info"), {o.json ? "--json" : "--edid"}));
    else if (o.slideshowSeconds && (o.checkup || o.exercise))
        line.exitStatus = Refuse(
            Say(QT_TRANSLATE_NOOP("CommandLine", "--slideshow shows the patterns: not with --checkup or --exercise")));
    else if (o.exercise && (o.checkup || o.fullScreen))
        line.exitStatus =
            Refuse(Say(QT_TRANSLATE_NOOP("CommandLine", "--exercise runs alone: not with --checkup or --full-screen")));
    else if (everyScreen && (o.checkup || o.measureRefresh || o.exercise))
        line.exitStatus =
            Refuse(Say(QT_TRANSLATE_NOOP("CommandLine", "%1 runs on one monitor: give --screen a monitor, not all"),
                       {o.checkup    ? "--checkup"
                        : o.exercise ? "--exercise"
                                     : "--measure-refresh"}));
    else if (o.seconds && !o.measureRefresh)
        line.exitStatus = Refuse(Say(QT_TRANSLATE_NOOP("CommandLine", "--seconds goes with --measure-refresh")));
    // Combinations are judged after argc and argv have been rewritten, so a refusal from the chain
    // above still leaves those two consistent.
    return line;
}

// Compares case and all: "All" would be taken as a connector's name. Callers should ask here
// rather than compare for themselves, so that the word is defined in one place.
bool IsEveryScreenArgument(const QString& screen) { return screen == QLatin1String("all"); }

// Treats anything still left in argv as a mistake. An empty result means that nothing was left and
// the program can go on.
std::optional<int> RefuseUnknownArguments(int argc, char** argv)
{
    // Only the program's name remains, or not even that.
    if (argc <= 1)
        return std::nullopt;
    // Names the first leftover only; others come to light on the next try.
    const std::string_view argument = argv[1];
    // A leading dash decides the wording: "--colr" is called an unknown option, while
    // "picture.png" gets the message that no files are opened.
    if (argument.starts_with('-'))
        std::fprintf(
            stderr, "%s\n",
            Say(QT_TRANSLATE_NOOP("CommandLine", "calvorin: unknown option '%1' (see calvorin --help)"), {argument})
                .c_str());
    else
        std::fprintf(
            stderr, "%s\n",
            Say(QT_TRANSLATE_NOOP("CommandLine",
                                  "calvorin: unexpected argument '%1': calvorin opens no files (see calvorin --help)"),
                {argument})
                .c_str());
    // The same status as Refuse. These messages bring their own "calvorin:" and hint at --help, so
    // passing them through Refuse would print both twice.
    return 2;
}

// For a value that reads well but turns out to be unusable later, once ReadOwnOptions is done. The
// reason is looked up as a translation, so pass a text marked for the CommandLine context, while
// option and value appear as given. For --screen and DP-9 the line reads "calvorin: --screen DP-9:
// reason (see calvorin --help)". The temporary strings behind the arguments live until Refuse has
// returned.
int RefuseOptionValue(const char* option, const QString& value, const char* why)
{
    //: %1 is an option, %2 the value given, %3 why it is refused
    return Refuse(Say(QT_TRANSLATE_NOOP("CommandLine", "%1 %2: %3"), {option, value.toStdString(), Say(why)}));
}
