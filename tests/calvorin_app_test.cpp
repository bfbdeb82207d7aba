#include "app/calvorin_app.h"

#include "app/settings_file.h"
#include "surfaces/full_screen_wnd.h"
#include "tests/support/answer_modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each start runs in a fresh directory, where "settings.dat" is the test's own.
class StartUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
    }
    void TearDown() override { QDir::setCurrent(previous); }

    static bool AnyMainFrame()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<CMainFrame*>(widget))
                return true;
        return false;
    }

    QTemporaryDir dir;
    QString previous;
    DisplaySettings settings;
};

TEST_F(StartUp, ASettingsFileSkipsTheWelcomeAndIsLoaded)
{
    DisplaySettings stored;
    stored.pattern = Pattern::Grid;
    stored.text1 = "Stored";
    SaveSettingsFile(stored);

    bool welcomed = false;
    AnswerNextModal(
        [&welcomed](QWidget* modal) {
            welcomed = true;
            modal->close();
        },
        300);
    CCalvorinApp app(settings);
    ASSERT_TRUE(app.InitInstance(768));
    QTest::qWait(400);
    EXPECT_FALSE(welcomed);
    EXPECT_EQ(settings.pattern, Pattern::Grid);
    EXPECT_EQ(settings.text1, "Stored");
    ASSERT_NE(app.MainFrame(), nullptr);
    EXPECT_TRUE(app.MainFrame()->isVisible());
    EXPECT_EQ(app.MainFrame()->frameGeometry(), QRect(76, 76, 652, 578));
    EXPECT_EQ(QCoreApplication::applicationName(), "calvorin");
    const QList<QSize> iconSizes = app.MainFrame()->windowIcon().availableSizes();
    EXPECT_TRUE(iconSizes.contains(QSize(32, 32)) && iconSizes.contains(QSize(16, 16)));
}

TEST_F(StartUp, FirstRunAsksBeforeAnyWindowAndAcceptingStartsWithTheInitialSettings)
{
    bool frameBeforeAnswer = true;
    QString caption;
    AnswerNextModal([&](QWidget* welcome) {
        caption = welcome->windowTitle();
        frameBeforeAnswer = AnyMainFrame();
        FindButton(welcome, "I agree")->click();
    });
    CCalvorinApp app(settings);
    ASSERT_TRUE(app.InitInstance(768));
    EXPECT_EQ(caption, "Welcome");
    EXPECT_FALSE(frameBeforeAnswer);
    EXPECT_TRUE(app.MainFrame()->isVisible());
    EXPECT_EQ(settings, DisplaySettings());
    EXPECT_FALSE(QFile::exists("settings.dat")); // written only when the frame closes
}

TEST_F(StartUp, TheCommandLinesPatternReplacesTheStoredOneAndFullScreenOpensOnceTheFrameIsUp)
{
    DisplaySettings stored;
    stored.pattern = Pattern::Grid;
    stored.text1 = "Stored";
    SaveSettingsFile(stored);

    StartChoices choices;
    choices.pattern = Pattern::Saw;
    choices.fullScreen = true;
    CCalvorinApp app(settings, choices);
    ASSERT_TRUE(app.InitInstance(768));
    EXPECT_EQ(settings.pattern, Pattern::Saw);
    EXPECT_EQ(settings.text1, "Stored"); // the rest of the file still counts
    CFullScreenWnd* window = nullptr;
    EXPECT_TRUE(WaitFor([&window] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if ((window = qobject_cast<CFullScreenWnd*>(widget)) && window->isVisible())
                return true;
        return false;
    }));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->screen(), app.MainFrame()->screen());
    window->close();
    QTest::qWait(50);
}

// Refusing posts a quit of the whole program, so this runs last in this program.
TEST_F(StartUp, RefusingTheWelcomeEndsWithNoWindowAndNoFile)
{
    AnswerNextModal([](QWidget* welcome) { FindButton(welcome, "I don't agree")->click(); });
    CCalvorinApp app(settings);
    EXPECT_FALSE(app.InitInstance(768));
    EXPECT_EQ(app.MainFrame(), nullptr);
    EXPECT_FALSE(AnyMainFrame());
    EXPECT_FALSE(QFile::exists("settings.dat"));
}

} // namespace
