/*
 * Checks how the choice between full and limited video range is stored, restored, shown and
 * changed. The fixture empties the test configuration and gives each test a temporary working
 * directory. Start then builds a whole application on the fixture's own settings object, so a test
 * reads the range in force from that object and the remembered one from the preferences. The tests
 * compare the two after a start, a menu choice and a run with a range given at the start.
 */
#include "app/calvorin_app.h"
#include "app/command_table.h"
#include "app/settings/preferences.h"
#include "app/settings/settings_file.h"
#include "surfaces/calvorin_view.h"
#include "tests/support/test_config.h"

#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// CTest gives this program a configuration directory of its own (XDG_CONFIG_HOME).

namespace {

QString PreferencesFile() { return qEnvironmentVariable("XDG_CONFIG_HOME") + "/calvorin/calvorin.conf"; }

// Reads the raw string with a QSettings of its own, not through LoadVideoRangePreference, so the
// stored spelling itself is checked. A missing key gives an empty string.
QString StoredRange()
{
    return QSettings(PreferencesFile(), QSettings::IniFormat).value("videoLevels/range").toString();
}

class VideoLevels : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Preferences left by an earlier test would break the checks of the default range. A fatal
        // failure here keeps the test body from running.
        ASSERT_TRUE(WipeTestConfig());
        ASSERT_TRUE(directory.isValid());
        previous = QDir::currentPath();
        // Relative names such as "full.dat" now land in the temporary directory.
        QDir::setCurrent(directory.path());
    }
    // Runs before the members are destroyed, so the process has left the directory by the time
    // QTemporaryDir removes it.
    void TearDown() override { QDir::setCurrent(previous); }

    // Starts as the program does, past the first run's disclaimer.
    std::unique_ptr<CCalvorinApp> Start(std::optional<VideoRange> range)
    {
        SaveSettingsFile(DisplaySettings{});
        StartChoices choices;
        // nullopt leaves the range to the stored preference; a value overrides it for the run.
        choices.range = range;
        auto app = std::make_unique<CCalvorinApp>(settings, choices);
        EXPECT_TRUE(app->InitInstance(768));
        return app;
    }

    // Finds the submenu by its visible English texts, ampersands included, and returns null when
    // either title is missing.
    static QMenu* VideoLevelsMenu(CMainFrame& frame)
    {
        for (QAction* title : frame.menuBar()->actions())
            if (title->text() == "&Options")
                for (QAction* item : title->menu()->actions())
                    if (item->text() == "&Video levels")
                        return item->menu();
        return nullptr;
    }

    QTemporaryDir directory;
    QString previous;
    // Shared with the running application: tests see its changes here and steer it by writing
    // here. As a fixture member it outlives each test's local app.
    DisplaySettings settings;
};

TEST_F(VideoLevels, ThePreferenceRoundTripsAndAnUnknownValueCountsAsFull)
{
    EXPECT_EQ(LoadVideoRangePreference(), VideoRange::Full) << "full range until chosen otherwise";
    SaveVideoRangePreference(VideoRange::Limited);
    EXPECT_EQ(StoredRange(), "limited");
    EXPECT_EQ(LoadVideoRangePreference(), VideoRange::Limited);
    SaveVideoRangePreference(VideoRange::Full);
    EXPECT_EQ(LoadVideoRangePreference(), VideoRange::Full);

    // The temporary QSettings writes its change out when destroyed at the end of this statement,
    // before the load below. The match is case-sensitive, so "LIMITED" is an unknown value.
    QSettings(PreferencesFile(), QSettings::IniFormat).setValue("videoLevels/range", "LIMITED");
    EXPECT_EQ(LoadVideoRangePreference(), VideoRange::Full);
}

// "settings.dat" keeps its exact bytes: the range is not among them.
TEST_F(VideoLevels, TheSettingsFileDoesNotHoldTheRange)
{
    // The two objects differ in their range alone, so equal files prove that it is not written.
    DisplaySettings full, limited;
    limited.range = VideoRange::Limited;
    ASSERT_TRUE(SaveSettingsFile(full, "full.dat"));
    ASSERT_TRUE(SaveSettingsFile(limited, "limited.dat"));
    QFile a("full.dat"), b("limited.dat");
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
    DisplaySettings loaded;
    loaded.range = VideoRange::Limited;
    ASSERT_TRUE(LoadSettingsFile(loaded, "full.dat"));
    EXPECT_EQ(loaded.range, VideoRange::Limited) << "reading the file leaves the range as it was";
}

// The menu's two radio items show the range in force, change it, say what they do, and are
// remembered; the bars in the window follow.
TEST_F(VideoLevels, TheMenuChoosesTheRangeAndRemembersIt)
{
    SaveVideoRangePreference(VideoRange::Limited);
    const auto app = Start(std::nullopt);
    CMainFrame* frame = app->MainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(settings.range, VideoRange::Limited) << "the preference applies at the start";

    QMenu* menu = VideoLevelsMenu(*frame);
    ASSERT_NE(menu, nullptr);
    QAction* full = frame->Action(ID_VIDEO_FULL_RANGE);
    QAction* limited = frame->Action(ID_VIDEO_LIMITED_RANGE);
    // Comparing whole lists also fixes the order and fails on an extra item or separator.
    EXPECT_EQ(menu->actions(), QList<QAction*>({full, limited}));
    EXPECT_EQ(full->text(), QString::fromUtf8("&Full range (0\u2013255)"));
    EXPECT_EQ(limited->text(), QString::fromUtf8("&Limited range (16\u2013235)"));
    for (QAction* item : {full, limited}) {
        EXPECT_TRUE(item->isCheckable());
        ASSERT_NE(item->actionGroup(), nullptr) << "drawn as radio items";
        EXPECT_TRUE(item->actionGroup()->isExclusive());
        EXPECT_FALSE(item->statusTip().isEmpty());
    }
    EXPECT_TRUE(limited->isChecked());
    EXPECT_FALSE(full->isChecked());

    settings.pattern = 142; // EBU bars 75 %: black at the right edge
    settings.textOn = false;
    CCalvorinView* view = frame->View();
    // grab() renders the widget at the time of the call, so the pixel follows the current settings
    // without a repaint request.
    const auto rightEdge = [view] {
        const QImage shown = view->grab().toImage();
        return shown.pixel(shown.width() - 1, shown.height() / 2);
    };
    // Black is code 16 in limited range and 0 in full range, which tells the two apart at one
    // pixel.
    EXPECT_EQ(rightEdge(), qRgb(16, 16, 16));
    full->trigger();
    EXPECT_EQ(settings.range, VideoRange::Full);
    EXPECT_TRUE(full->isChecked());
    EXPECT_FALSE(limited->isChecked());
    EXPECT_EQ(StoredRange(), "full");
    EXPECT_EQ(rightEdge(), qRgb(0, 0, 0));

    menu->popup(QPoint(0, 0));
    // Making the item active in the open menu stands in for pointing at it, without choosing it.
    menu->setActiveAction(limited);
    EXPECT_EQ(frame->Prompt(), limited->statusTip());
    menu->hide();
    frame->close();
}

// --range holds for its run only; a choice made in the menu during such a run is remembered.
TEST_F(VideoLevels, TheCommandLinesRangeHoldsForThisRunOnly)
{
    // The stored value is the opposite of the one given at the start, so a wrongly saved range
    // would show. The inner scopes destroy each application before the next one starts on the same
    // settings.
    SaveVideoRangePreference(VideoRange::Full);
    {
        const auto app = Start(VideoRange::Limited);
        EXPECT_EQ(settings.range, VideoRange::Limited);
        EXPECT_TRUE(app->MainFrame()->Action(ID_VIDEO_LIMITED_RANGE)->isChecked());
        app->MainFrame()->close();
    }
    EXPECT_EQ(LoadVideoRangePreference(), VideoRange::Full) << "not remembered";

    {
        const auto app = Start(VideoRange::Full);
        app->MainFrame()->Action(ID_VIDEO_LIMITED_RANGE)->trigger();
        app->MainFrame()->close();
    }
    EXPECT_EQ(LoadVideoRangePreference(), VideoRange::Limited) << "chosen in the menu, remembered";
    {
        const auto app = Start(std::nullopt);
        EXPECT_EQ(settings.range, VideoRange::Limited);
        app->MainFrame()->close();
    }
}

} // namespace
