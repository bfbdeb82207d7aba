/*
 * Checks the command line in two ways. Most tests start the real program as a child process in an
 * empty directory and look at its exit status, its output and its error text; the others call
 * ReadOwnOptions in this process to see the values it parsed. Status 0 is success, 1 means that
 * there is no display to work with, and 2 that the arguments were refused. CALVORIN_PROGRAM must
 * name the program and CALVORIN_SOURCE_DIR the source tree, which holds the screen layout and the
 * saved EDIDs.
 */
#include "app/command_line.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What a finished child process left behind. The exit code is -1 after a crash, so that a crash
// cannot pass for one of the program's own statuses; the two streams are kept apart as raw bytes.
struct ProgramRun {
    int exitCode;
    QByteArray output;
    QByteArray errors;
};

// Runs the real program in an empty directory, where a settings file would show if it were
// written.
ProgramRun RunProgram(const QTemporaryDir& directory, const QStringList& arguments,
                      const QMap<QString, QString>& setEnvironment = {}, const QStringList& unsetEnvironment = {})
{
    QProcess process;
    process.setWorkingDirectory(directory.path());
    // Without a runtime directory Qt says so on stderr, which is not the program's to report.
    QTemporaryDir runtime;
    // Qt also complains about a runtime directory that others can enter, so this one is for its
    // owner alone.
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    // The caller's values go in after the inherited ones and replace them. Removal comes last, so
    // a name given in both places ends up unset.
    for (auto it = setEnvironment.begin(); it != setEnvironment.end(); ++it)
        environment.insert(it.key(), it.value());
    for (const QString& name : unsetEnvironment)
        environment.remove(name);
    process.setProcessEnvironment(environment);
    process.start(qEnvironmentVariable("CALVORIN_PROGRAM"), arguments);
    // The output is read only after the child has ended, so it is complete. The wait also keeps
    // the runtime directory alive while the child uses it, since that is deleted on return.
    process.waitForFinished(30000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

TEST(CommandLine, HelpAndVersionAnswerOnTheTerminalAndTouchNoSettings)
{
    QTemporaryDir directory;
    const ProgramRun help = RunProgram(directory, {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.output.startsWith("usage: calvorin")) << help.output.toStdString();
    const ProgramRun version = RunProgram(directory, {"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, "calvorin 1.0.0.1\n");
    EXPECT_TRUE(QDir(directory.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST(CommandLine, AnythingElseIsRefusedInOneLineWithStatus2)
{
    QTemporaryDir directory;
    // An unknown long option, an unknown short one and a stray file name are all refused. In the
    // last case -platform belongs to Qt and is let through, but the unknown option behind it is
    // still caught.
    for (const QStringList& arguments : {QStringList{"--bogus"}, QStringList{"-x"}, QStringList{"picture.dat"},
                                         QStringList{"-platform", "offscreen", "--nonesuch"}}) {
        const ProgramRun run = RunProgram(directory, arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.errors.startsWith("calvorin: ")) << run.errors.toStdString();
        // A single newline means that neither a usage text nor a message from Qt came along with
        // the refusal.
        EXPECT_EQ(run.errors.count('\n'), 1) << run.errors.toStdString();
    }
    EXPECT_TRUE(QDir(directory.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

bool NothingWritten(const QTemporaryDir& directory)
{
    return QDir(directory.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty();
}

// Three offscreen monitors at Qt's scale factor 1.5: a 1280 x 1024 one, whose 1024 rows are 682.67
// points and so come out 1025 rows if multiplied back, and one of 800 x 600 points at two pixels
// each. A German locale would write "60,0" if the numbers followed it.
const QMap<QString, QString> kThreeScaledScreens = {
    {"QT_QPA_PLATFORM",
     "offscreen:configfile=" + qEnvironmentVariable("CALVORIN_SOURCE_DIR") + "/tests/three_screens.json"},
    {"QT_SCALE_FACTOR", "1.5"},
    {"QT_SCREEN_SCALE_FACTORS", "HDMI-A-1=2"},
    {"LC_ALL", "de_DE.UTF-8"},
};

TEST(CommandLine, ListScreensPrintsEachMonitorInItsOwnPixelsAndTouchesNoSettings)
{
    QTemporaryDir directory;
    const ProgramRun run = RunProgram(directory, {"--list-screens"}, kThreeScaledScreens);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.errors, "") << "the listing is all the program says, whatever the locale";
    // Sizes are in device pixels, so the first monitor must show 1024 rows and not 1025. HDMI-A-1
    // has both factors, 1.5 * 2 = 3, yet its size is 800 x 600 times two. Fields with no value
    // stay empty between their tabs, so the columns keep their places.
    EXPECT_EQ(run.output, "DP-1\t1280x1024\t60.0\t1.5\t1:1\t\t\t\t8\tunknown\n"
                          "HDMI-A-1\t1600x1200\t60.0\t3\t1:1\t\t\t\t8\tunknown\n"
                          "HEADLESS-3\t1280x800\t60.0\t1.5\t1:1\t\t\t\t8\tunknown\n");
    EXPECT_TRUE(NothingWritten(directory));
}

// The help names the fields of a --list-screens line in its parentheses, one between each two
// commas, so that a field added to the listing and not to the help shows here.
TEST(CommandLine, HelpNamesAsManyFieldsAsListScreensPrints)
{
    QTemporaryDir directory;
    // The help may break its lines anywhere; simplified() turns each run of white space into one
    // space, so that the pattern can match across them.
    const QString help = QString::fromUtf8(RunProgram(directory, {"--help"}).output).simplified();
    // The lazy match stops at the first such parenthesis after the option's name, and the group
    // takes everything up to the closing one.
    const QRegularExpression fields(QStringLiteral("--list-screens .*?\\(tab-separated: ([^)]*)\\)"));
    const QRegularExpressionMatch named = fields.match(help);
    ASSERT_TRUE(named.hasMatch()) << help.toStdString();
    const QByteArray listed = RunProgram(directory, {"--list-screens"}, kThreeScaledScreens).output;
    const QByteArray firstLine = listed.left(listed.indexOf('\n'));
    ASSERT_FALSE(firstLine.isEmpty());
    // Tabs stand between fields, so there is one field more than there are tabs: the ten fields of
    // a line have nine.
    EXPECT_EQ(named.captured(1).split(QStringLiteral(", ")).size(), firstLine.count('\t') + 1)
        << named.captured(1).toStdString() << "\n"
        << firstLine.toStdString();
}

// Also under a locale that is not installed, for which Qt itself has words to say as it starts.
TEST(CommandLine, WithoutADisplayListScreensSaysSoInOneLineWithStatus1)
{
    QTemporaryDir directory;
    // Both commands need a screen, so each must fail in the same way without one.
    for (const QStringList& arguments : {QStringList{"--list-screens"}, QStringList{"--measure-refresh"}}) {
        // QT_QPA_PLATFORM has to go as well as the two display variables: an inherited "offscreen"
        // would supply screens and the command would succeed.
        const ProgramRun run = RunProgram(directory, arguments, {{"LC_ALL", "xx_YY.UTF-8"}},
                                          {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"});
        EXPECT_EQ(run.exitCode, 1) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.errors.startsWith("calvorin: ")) << run.errors.toStdString();
        EXPECT_EQ(run.errors.count('\n'), 1) << run.errors.toStdString();
        EXPECT_TRUE(run.output.isEmpty());
    }
}

// The offscreen platform paces frames with a timer, so the line says "not synchronised"; the
// German locale must not turn its full stops into commas.
TEST(CommandLine, MeasureRefreshPrintsOneLineForTheMonitorAndTouchesNoSettings)
{
    QTemporaryDir directory;
    const ProgramRun run =
        RunProgram(directory, {"--measure-refresh", "--screen", "HDMI-A-1", "--seconds", "1"}, kThreeScaledScreens);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // The line's ending is cut off first; otherwise it would stay attached to the last field and
    // spoil the exact comparison below.
    const QList<QByteArray> fields = run.output.chopped(run.output.endsWith('\n') ? 1 : 0).split('\t');
    ASSERT_EQ(fields.size(), 6) << run.output.toStdString();
    EXPECT_EQ(run.output.count('\n'), 1);
    EXPECT_EQ(fields[0], "HDMI-A-1");
    // Two decimals after a full stop: a German "60,00" does not match. The measured value itself
    // varies from run to run, so only its form is checked, while the nominal rate in the next
    // field is exact.
    EXPECT_TRUE(QRegularExpression("^[0-9]+\\.[0-9]{2}$").match(QString::fromLatin1(fields[1])).hasMatch())
        << fields[1].toStdString();
    EXPECT_EQ(fields[2], "60.00");
    // Half of the expected frames is enough, which leaves room for a busy machine.
    EXPECT_GE(fields[3].toInt(), 30) << "about 60 frames in a second";
    EXPECT_GE(fields[4].toInt(), 0);
    EXPECT_EQ(fields[5], "not synchronised");
    EXPECT_TRUE(NothingWritten(directory));
}

// Reads the program's own options from ARGUMENTS as main() would; REMAINING is what is left for Qt.
CommandLine ReadArguments(std::vector<std::string> arguments, int* remaining = nullptr)
{
    // The pointers lead into the strings of arguments, which is taken by value so that they are
    // writable and live until the call is over.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    // The array ends in a null pointer, as main()'s does; argc does not count it.
    argv.push_back(nullptr);
    int argc = static_cast<int>(arguments.size());
    // ReadOwnOptions takes the program's own options out of argv and lowers argc to match.
    CommandLine line = ReadOwnOptions(argc, argv.data());
    if (remaining)
        *remaining = argc;
    return line;
}

TEST(CommandLine, CheckupOptionsCombineAndTheirLimitsAreAccepted)
{
    int argc = 0;
    // Mixes the two spellings, --name=value and --name value. The report's name has a space and an
    // ending in capitals, and 1440 is the largest number of idle minutes accepted.
    const CommandLine line = ReadArguments({"calvorin", "--checkup", "--report=Some Report.HTML", "--idle-minutes",
                                            "1440", "--screen", "2", "-platform", "offscreen"},
                                           &argc);
    // An empty exitStatus means that the program should go on and start.
    EXPECT_FALSE(line.exitStatus);
    EXPECT_TRUE(line.options.checkup);
    EXPECT_EQ(line.options.report, std::optional(QStringLiteral("Some Report.HTML")));
    EXPECT_EQ(line.options.idleMinutes, 1440);
    EXPECT_EQ(line.options.screen, std::optional(QStringLiteral("2")));
    // The three left are the program's name, -platform and offscreen.
    EXPECT_EQ(argc, 3) << "Qt's own options stay";

    // Zero is the lower limit and is accepted, while 3 applies when the option is not given.
    EXPECT_EQ(ReadArguments({"calvorin", "--idle-minutes=0"}).options.idleMinutes, 0);
    EXPECT_EQ(StartOptions{}.idleMinutes, 3);
}

TEST(CommandLine, TheRangeIsTakenForThisRunOnly)
{
    for (const auto& [given, range] :
         {std::pair{"--range=limited", VideoRange::Limited}, std::pair{"--range=full", VideoRange::Full}}) {
        int argc = 0;
        const CommandLine line = ReadArguments({"calvorin", given}, &argc);
        EXPECT_FALSE(line.exitStatus) << given;
        EXPECT_EQ(line.options.range, std::optional(range)) << given;
        // Only the program's name is left, so the option does not reach Qt.
        EXPECT_EQ(argc, 1);
    }
    EXPECT_FALSE(StartOptions{}.range) << "without --range the preference decides";
}

TEST(CommandLine, TheSteeredTestsValuesAreTakenForThisRun)
{
    int argc = 0;
    // The colour is in hexadecimal: 0c, c8 and 07 are 12, 200 and 7. The slideshow's 3600 seconds
    // are its upper limit.
    const CommandLine line = ReadArguments({"calvorin", "--colour", "#0cc807", "--window-percent", "18", "--speed",
                                            "32", "--background", "192", "--slideshow=3600"},
                                           &argc);
    EXPECT_FALSE(line.exitStatus);
    EXPECT_EQ(argc, 1);
    TestChoices choices;
    // ApplyTo writes the given values over existing choices, which is why the second half of the
    // test starts from a colour of its own and expects it back.
    line.options.testChoices.ApplyTo(choices);
    EXPECT_EQ(choices.customColour, RGB(12, 200, 7));
    EXPECT_EQ(choices.windowPercent, 18);
    EXPECT_EQ(choices.motionSpeed, 32);
    EXPECT_EQ(choices.motionBackground, 192);
    EXPECT_EQ(line.options.slideshowSeconds, std::optional(3600));
    // Nothing given leaves the preferences as they are.
    TestChoices untouched;
    untouched.customColour = RGB(1, 2, 3);
    StartOptions{}.testChoices.ApplyTo(untouched);
    EXPECT_EQ(untouched.customColour, RGB(1, 2, 3));
}

// Read while the test program's globals are set up, so the variable must be in the environment
// before it starts.
const QString kCorpus = qEnvironmentVariable("CALVORIN_SOURCE_DIR") + "/tests/edid/corpus";

TEST(CommandLine, BadOrMissingValuesAreRefusedInOneLineWithStatus2)
{
    QTemporaryDir directory;
    // The screen cases rely on the layout of three monitors: they are numbered from 1, so 0 and 9
    // both miss, and none is called DP-99. Some cases hold a value that is good by itself and is
    // refused for its company, such as --seconds 3 without --measure-refresh. A report's name
    // needs something before its ending, and only the last ending counts, so .json and r.json.bak
    // both fail.
    const QStringList cases[] = {
        {"--pattern", "nonesuch"},
        {"--pattern"},
        {"--pattern="},
        {"--screen"},
        {"--screen", "9"},
        {"--screen", "0"},
        {"--screen", "DP-99"},
        {"--list-screens=yes"},
        {"--full-screen=1"},
        {"--pattern", "2x"},
        {"--checkup=1"},
        {"--checkup", "--report"},
        {"--report", "report.txt"},
        {"--report", ".json"},
        {"--report", "r.json.bak"},
        {"--idle-minutes", "1441"},
        {"--idle-minutes", "2.5"},
        {"--checkup", "--idle-minutes", "-1"},
        {"--idle-minutes="},
        {"--idle-minutes", "3m"},
        {"--checkup", "--screen", "DP-99"},
        // The refresh measurement takes --screen and --seconds (1 to 60), and nothing else.
        {"--measure-refresh", "--seconds", "0"},
        {"--measure-refresh", "--seconds", "61"},
        {"--measure-refresh", "--seconds", "2.5"},
        {"--measure-refresh", "--seconds"},
        {"--seconds", "3"},
        {"--measure-refresh", "--pattern", "grid"},
        {"--measure-refresh", "--full-screen"},
        {"--list-screens", "--measure-refresh"},
        {"--measure-refresh", "--screen", "DP-99"},
        {"--measure-refresh", "--bogus"},
        {"--measure-refresh=1"},
        {"--measure-refresh", "--checkup"},
        {"--measure-refresh", "--report", "r.json"},
        // Every monitor at once is for patterns: the checkup and the measurement need one monitor.
        {"--checkup", "--screen", "all"},
        {"--measure-refresh", "--screen=all"},
        // The steered tests take only the values they offer.
        {"--colour", "256,0,0"},
        {"--colour", "1,2"},
        {"--colour", "#12345"},
        {"--colour", "#12345g"},
        {"--colour"},
        {"--window-percent", "3"},
        {"--window-percent", "0"},
        {"--speed", "5"},
        {"--speed", "64"},
        {"--background", "255"},
        {"--background", "-64"},
        {"--slideshow", "0"},
        {"--slideshow", "3601"},
        {"--slideshow", "1.5"},
        {"--slideshow", "5", "--checkup"},
        {"--measure-refresh", "--slideshow", "5"},
        // The pixel exerciser runs alone on one monitor, for 1 to 600 minutes.
        {"--exercise", "--screen", "all"},
        {"--exercise", "--checkup"},
        {"--exercise", "--full-screen"},
        {"--measure-refresh", "--exercise"},
        {"--exercise-minutes", "0"},
        {"--exercise-minutes", "601"},
        {"--exercise", "--exercise-minutes", "1.5"},
        {"--exercise-minutes"},
        {"--exercise=1"},
        // The broadcast bars' range: full or limited, spelt so, and nothing for the measurement.
        {"--range", "medium"},
        {"--range"},
        {"--range="},
        {"--range", "Full"},
        {"--range", "16-235"},
        {"--measure-refresh", "--range", "full"},
        // --monitor-info describes and exits: one monitor at most, or a saved EDID.
        {"--json"},
        {"--edid", "monitor.bin"},
        {"--list-screens", "--json"},
        {"--monitor-info", "--pattern", "grid"},
        {"--monitor-info", "--measure-refresh"},
        {"--monitor-info", "--screen", "DP-99"},
        {"--monitor-info", "--edid"},
        {"--monitor-info", "--edid", "missing.bin"},
        {"--monitor-info", "--edid", kCorpus + "/README"},
        {"--monitor-info", "--edid", kCorpus + "/apple-xdr-6k", "--screen", "1"},
    };
    for (const QStringList& arguments : cases) {
        // The run has screens, so a refusal must come from the arguments and not from the lack of
        // a display, which would give status 1. The relative name missing.bin is looked up in the
        // empty directory and cannot exist there.
        const ProgramRun run = RunProgram(directory, arguments, kThreeScaledScreens);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.errors.startsWith("calvorin: ")) << run.errors.toStdString();
        EXPECT_EQ(run.errors.count('\n'), 1) << run.errors.toStdString();
    }
    EXPECT_TRUE(NothingWritten(directory));
}

// Every option that takes a whole number refuses one outside its range in the same words.
TEST(CommandLine, RangedNumbersAreRefusedInOneWording)
{
    QTemporaryDir directory;
    const struct {
        QStringList arguments;
        // Holds only the part that differs; the program's name and the pointer to the help are
        // added in the comparison below.
        QByteArray errors;
    } cases[] = {
        {{"--idle-minutes", "3m"}, "bad --idle-minutes '3m': give a whole number from 0 to 1440"},
        {{"--slideshow", "3601"}, "bad --slideshow '3601': give a whole number from 1 to 3600"},
        {{"--measure-refresh", "--seconds", "-2"}, "bad --seconds '-2': give a whole number from 1 to 60"},
        {{"--exercise-minutes="}, "bad --exercise-minutes '': give a whole number from 1 to 600"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = RunProgram(directory, c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        // Compares the whole error text, so the wording, the quoted value and the limits must all
        // match. An empty value shows as a pair of quotes with nothing between them.
        EXPECT_EQ(run.errors, "calvorin: " + c.errors + " (see calvorin --help)\n");
    }
}

// A saved EDID is described with no display at all; a file cut short of the blocks its count asks
// for is refused like any bad value.
TEST(CommandLine, MonitorInfoDescribesASavedEdidWithoutADisplay)
{
    QTemporaryDir directory;
    const QStringList noDisplay{"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
    const ProgramRun json =
        RunProgram(directory, {"--monitor-info", "--edid", kCorpus + "/apple-xdr-6k", "--json"}, {}, noDisplay);
    ASSERT_EQ(json.exitCode, 0) << json.errors.toStdString();
    // The JSON is an array even for a single monitor, so readers can treat one and several alike.
    const QJsonArray monitors = QJsonDocument::fromJson(json.output).array();
    ASSERT_EQ(monitors.size(), 1) << json.output.toStdString();
    const QJsonObject monitor = monitors.at(0).toObject();
    // QJsonObject returns its keys sorted, so this list is alphabetical whatever order was
    // printed. Comparing all of them catches a key that is added as well as one that is dropped.
    EXPECT_EQ(monitor.keys(), (QStringList{"atNativeMode", "checksumsOk", "connector", "currentMode", "edid",
                                           "edidVersion", "gamma", "hdr", "make", "manufactured", "model", "nativeMode",
                                           "physicalSizeMm", "pnpId", "primaries", "serial"}));
    // A file is not attached to a connector and has no current mode. isNull() is false for an
    // absent key, so these must be present with the value null.
    for (const char* key : {"connector", "currentMode", "atNativeMode"})
        EXPECT_TRUE(monitor[key].isNull()) << key;
    EXPECT_EQ(monitor["pnpId"].toString(), "APP");
    EXPECT_EQ(monitor["model"].toString(), "ProDisplayXDR");
    EXPECT_EQ(monitor["nativeMode"].toObject(),
              (QJsonObject{{"width", 6016}, {"height", 3384}, {"refreshHz", 60}, {"source", "displayid"}}));
    EXPECT_EQ(monitor["physicalSizeMm"].toArray(), (QJsonArray{699.4, 393.4}));
    EXPECT_EQ(monitor["hdr"]["maxLuminance"].toDouble(), 1600);
    // The EDID is given in hexadecimal, two characters for each of its 640 bytes.
    EXPECT_EQ(monitor["edid"].toString().size(), 640 * 2);

    const ProgramRun text =
        RunProgram(directory, {"--monitor-info", "--edid", kCorpus + "/apple-xdr-6k"}, {}, noDisplay);
    EXPECT_EQ(text.exitCode, 0);
    EXPECT_TRUE(text.output.contains("6016 × 3384, 60.00 Hz, from the DisplayID display parameters"))
        << text.output.toStdString();
    EXPECT_FALSE(text.output.contains("native mode unknown")) << "a file has no current mode to compare";

    QFile source(kCorpus + "/apple-xdr-6k");
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    // The shortened copy goes into a directory of its own, since the first one must still be empty
    // at the end.
    QTemporaryDir elsewhere;
    QFile cut(elsewhere.filePath("cut.bin"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // An EDID is made of 128-byte blocks, and this one has 640 / 128 = 5. Cutting at 600 leaves
    // four whole blocks, 512 bytes, and 88 bytes of the fifth.
    cut.write(source.read(600));
    // Closing writes out what is still buffered, so the child process finds all 600 bytes.
    cut.close();
    const ProgramRun truncated = RunProgram(directory, {"--monitor-info", "--edid", cut.fileName()}, {}, noDisplay);
    EXPECT_EQ(truncated.exitCode, 2);
    EXPECT_TRUE(truncated.errors.contains("truncated")) << truncated.errors.toStdString();
    EXPECT_EQ(truncated.errors.count('\n'), 1);
    EXPECT_TRUE(NothingWritten(directory));
}

// The offscreen screens have no EDID: what Qt says, and an unknown native mode.
TEST(CommandLine, MonitorInfoDescribesEveryMonitorOrTheOneGiven)
{
    QTemporaryDir directory;
    const ProgramRun all = RunProgram(directory, {"--monitor-info", "--json"}, kThreeScaledScreens);
    ASSERT_EQ(all.exitCode, 0) << all.errors.toStdString();
    const QJsonArray monitors = QJsonDocument::fromJson(all.output).array();
    // Without --screen every monitor is described, in the order in which --list-screens prints
    // them.
    ASSERT_EQ(monitors.size(), 3);
    const QJsonObject first = monitors.at(0).toObject();
    EXPECT_EQ(first["connector"].toString(), "DP-1");
    EXPECT_EQ(first["currentMode"].toObject(), (QJsonObject{{"width", 1280}, {"height", 1024}, {"refreshHz", 60}}));
    // What would come from the EDID is null instead of a guess, and so is the checksum result, as
    // there is nothing to check.
    for (const char* key : {"nativeMode", "atNativeMode", "edid", "primaries", "checksumsOk"})
        EXPECT_TRUE(first[key].isNull()) << key;

    // The readable block follows the user's language; its numbers never follow the locale.
    QMap<QString, QString> inEnglish = kThreeScaledScreens;
    // LANGUAGE decides the language of the texts ahead of LC_ALL, which stays German. The phrases
    // below can then be compared in English while the numbers are still put to the test.
    inEnglish.insert("LANGUAGE", "en");
    // The monitor is chosen by its number here: 2 is HDMI-A-1, the second in the listing.
    const ProgramRun one = RunProgram(directory, {"--monitor-info", "--screen", "2"}, inEnglish);
    EXPECT_EQ(one.exitCode, 0) << one.errors.toStdString();
    EXPECT_TRUE(one.output.startsWith("HDMI-A-1\n")) << one.output.toStdString();
    EXPECT_TRUE(one.output.contains("1600 × 1200, 60.00 Hz, scale 3")) << one.output.toStdString();
    // A connected monitor has a current mode but nothing to compare it with, so the text says so;
    // for a saved EDID the same words must be absent.
    EXPECT_TRUE(one.output.contains("  native mode unknown\n")) << one.output.toStdString();
    EXPECT_FALSE(one.output.contains("DP-1"));
    EXPECT_TRUE(NothingWritten(directory));
}

} // namespace
