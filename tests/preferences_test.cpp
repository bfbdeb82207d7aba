/*
 * Checks how preferences are kept as text in an INI file: what a missing, valid or refused value
 * reads as, and what a save leaves behind. The suite first points QSettings at a temporary folder,
 * so that the code under test and the tests' own direct QSettings access meet in one file. A value
 * must therefore have reached that file before the other side looks at it. A table of cases drives
 * the test of single keys, while the other tests go through the load and save functions.
 */
#include "app/settings/preferences.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

// Stands outside the unnamed namespace because googletest finds it by argument-dependent lookup,
// which searches the namespace of QString, the global one.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// The preferences are kept in a folder of this test's own, which every test empties first.

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder = new QTemporaryDir;
        // setPath affects only QSettings objects created later, so it has to run before the first
        // test makes one.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder->path());
    }
    static void TearDownTestSuite() { delete folder; }
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test goes on without its
        // folder.
        ASSERT_TRUE(folder->isValid());
        QFile::remove(File());
        // QSettings keeps what it read of a file until a QSettings of that file writes again.
        QSettings(File(), QSettings::IniFormat).clear();
    }

    static QString File() { return folder->path() + "/calvorin/calvorin.conf"; }
    static void Store(const char* path, const QString& value)
    {
        // The temporary QSettings is destroyed at the end of the statement, which writes the value
        // out before the next read.
        QSettings(File(), QSettings::IniFormat).setValue(path, value);
    }

    static QTemporaryDir* folder;
};

QTemporaryDir* PreferencesTest::folder = nullptr;

struct KeyCase {
    const char* path;
    std::optional<QString> fallback; // what a missing or refused value reads as
    QString taken;                   // a stored value that reads back as it is
    std::optional<QString> refused;  // a stored value out of type or range, where one exists
};

// Every key users' calvorin.conf files already hold, with the defaults they have always had.
const KeyCase kKeyCases[] = {
    {"fullScreenMonitor/name", QString(""), "HDMI-A-1", std::nullopt},
    {"fullScreenMonitor/model", QString(""), "U2720Q", std::nullopt},
    {"fullScreenMonitor/every", QString("false"), "true", std::nullopt},
    {"pixelExerciser/x", std::nullopt, "-12", QString("12px")},
    {"pixelExerciser/y", std::nullopt, "480", QString("")},
    {"pixelExerciser/size", std::nullopt, "64", QString("6.5")},
    {"videoLevels/range", QString("full"), "limited", QString("LIMITED")},
    {"steeredTests/colour", QString("#808080"), "12,200,7", QString("#12345")},
    {"steeredTests/colourMode", QString("field"), "window", QString("Window")},
    {"steeredTests/windowPercent", QString("10"), "25", QString("11")},
    {"steeredTests/motionSpeed", QString("4"), "32", QString("+4")},
    {"steeredTests/motionBackground", QString("64"), "192", QString("63")},
    {"slideshow/seconds", QString("10"), "3600", QString("3601")},
    {"slideshow/seconds", QString("10"), "1", QString("0")},
};

// An undeclared path throws, which googletest reports as a failure of the running test. The text
// is compared through std::string, since comparing plain character pointers would compare
// addresses.
const PreferenceKey& Declared(const char* path)
{
    for (const PreferenceKey& key : kPreferenceKeys)
        if (std::string(key.path) == path)
            return key;
    throw std::runtime_error(std::string("not declared: ") + path);
}

TEST_F(PreferencesTest, EveryDeclaredKeyReadsItsDefaultTakesItsRangeAndRefusesTheRest)
{
    // A set, because a key may have several rows: slideshow/seconds has two, for 3600 and 1, but
    // counts once against the declared keys.
    std::set<std::string> tested;
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.path);
        const PreferenceKey& key = Declared(c.path);
        tested.insert(c.path);
        // An earlier row may have left a value: without this, the second slideshow/seconds row
        // would read 3600 instead of the default 10.
        QSettings(File(), QSettings::IniFormat).remove(c.path);
        EXPECT_EQ(Preferences().Read(key), c.fallback) << "missing";
        Store(c.path, c.taken);
        EXPECT_EQ(Preferences().Read(key), c.taken) << "stored by hand";
        if (c.refused) {
            Store(c.path, *c.refused);
            EXPECT_EQ(Preferences().Read(key), c.fallback) << "refused: " << c.refused->toStdString();
        }
        // Without this, a row that has no refused value would still hold the taken one, and a
        // Write that did nothing would pass.
        QSettings(File(), QSettings::IniFormat).remove(c.path);
        Preferences().Write(key, c.taken);
        // Read with plain QSettings, so that an error shared by Write and Read cannot cancel
        // itself out.
        EXPECT_EQ(QSettings(File(), QSettings::IniFormat).value(c.path).toString(), c.taken) << "written";
        EXPECT_EQ(Preferences().Read(key), c.taken) << "round trip";
    }
    EXPECT_EQ(tested.size(), kPreferenceKeys.size()) << "a declared key has no case here";
}

TEST_F(PreferencesTest, AFileAsUsersHaveItReadsBackThroughEveryLoader)
{
    QFile file(File());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[fullScreenMonitor]\nname=DP-2\nmodel=PA248\n\n"
               "[pixelExerciser]\nsize=48\nx=598\ny=-3\n\n"
               "[slideshow]\nseconds=42\n\n"
               "[steeredTests]\ncolour=#0CC807\ncolourMode=window\nmotionBackground=128\nmotionSpeed=12\n"
               "windowPercent=25\n\n"
               "[videoLevels]\nrange=limited\n");
    // Flushes the buffered text, which the loaders could otherwise miss.
    file.close();

    EXPECT_EQ(LoadMonitorPreference(), (MonitorKey{"DP-2", "PA248"}));
    EXPECT_FALSE(LoadEveryMonitorPreference());
    // The one stored size serves as both width and height, and a negative position is accepted.
    EXPECT_EQ(LoadExerciserSquare(), QRect(598, -3, 48, 48));
    EXPECT_EQ(LoadSlideshowSeconds(), 42);
    EXPECT_EQ(LoadVideoRangePreference(), VideoRange::Limited);
    const TestChoices choices = LoadTestChoices();
    EXPECT_EQ(choices.customColour, RGB(0x0C, 0xC8, 0x07));
    EXPECT_TRUE(choices.colourInWindow);
    EXPECT_EQ(choices.windowPercent, 25);
    EXPECT_EQ(choices.motionSpeed, 12);
    EXPECT_EQ(choices.motionBackground, 128);

    // Every monitor clears the connector and model; one monitor clears every monitor.
    SaveEveryMonitorPreference();
    EXPECT_TRUE(LoadEveryMonitorPreference());
    EXPECT_FALSE(LoadMonitorPreference());
    SaveMonitorPreference(MonitorKey{"HDMI-A-1", ""});
    EXPECT_FALSE(LoadEveryMonitorPreference());
    // An empty model still makes a monitor preference, as long as the name is there.
    EXPECT_EQ(LoadMonitorPreference(), (MonitorKey{"HDMI-A-1", ""}));
}

TEST_F(PreferencesTest, AnEmptyFileGivesTheTestsOwnDefaultsAndNoSquare)
{
    // Ties the defaults of the TestChoices struct to what the loader gives for missing keys; the
    // two must change together.
    EXPECT_EQ(LoadTestChoices(), TestChoices{});
    EXPECT_EQ(LoadSlideshowSeconds(), 10);
    EXPECT_EQ(LoadVideoRangePreference(), VideoRange::Full);
    EXPECT_FALSE(LoadMonitorPreference());
    EXPECT_FALSE(LoadExerciserSquare());

    // A square is all three numbers or none.
    Store("pixelExerciser/x", "5");
    Store("pixelExerciser/y", "6");
    // Size is still missing and has no default to fall back on, so x = 5 and y = 6 give no square.
    EXPECT_FALSE(LoadExerciserSquare());
}

TEST_F(PreferencesTest, OnlyTheChoicesThatChangedAreWritten)
{
    // Starts equal to the TestChoices{} passed as the earlier state, so just the two fields set
    // below differ.
    TestChoices after;
    after.motionSpeed = 8;
    after.colourInWindow = true;
    SaveChangedTestChoices(TestChoices{}, after);
    const QSettings written(File(), QSettings::IniFormat);
    EXPECT_EQ(written.value("steeredTests/motionSpeed").toString(), "8");
    EXPECT_EQ(written.value("steeredTests/colourMode").toString(), "window");
    EXPECT_FALSE(written.contains("steeredTests/windowPercent"));
    EXPECT_FALSE(written.contains("steeredTests/colour"));
    // The keys left out of the file load as their defaults, which completes the two stored values
    // to the full set.
    EXPECT_EQ(LoadTestChoices(), after);
}

} // namespace
