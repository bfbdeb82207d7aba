#include "app/calvorin_app.h"

#include "app/dialogs/change_text_dlg.h"
#include "app/settings/settings_file.h"
#include "app/termination_signals.h"
#include "surfaces/pattern_window.h"
#include "tests/support/answer_modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// Each start runs in a fresh directory, where "settings.dat" is the test's own.
class StartUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_NE(TerminationSignals::Install(), nullptr);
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

    static bool AnyFullScreenWindow()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<CFullScreenWnd*>(widget) && widget->isVisible())
                return true;
        return false;
    }

    static void RequestTermination() { emit TerminationSignals::Instance()->terminationRequested(SIGTERM); }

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

// A real SIGTERM, the only one this program may get (a second one would end it), comes while
// Change text is open over a full-screen window: the dialog is cancelled, so what was typed is
// dropped, the full-screen window closes, then the frame closes and writes the settings.
TEST_F(StartUp, ASignalToEndCancelsTheDialogAndClosesEverythingInOrder)
{
    SaveSettingsFile(DisplaySettings{});
    CCalvorinApp app(settings);
    ASSERT_TRUE(app.InitInstance(768));
    CMainFrame* frame = app.MainFrame();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    frame->Action(ID_VIEW_GRID)->trigger();
    frame->Action(ID_VIEW_FULLSCREEN)->trigger();
    ASSERT_TRUE(WaitFor(AnyFullScreenWindow));

    bool dialogOpen = false;
    AnswerNextModal([&dialogOpen](QWidget* dialog) {
        dialogOpen = qobject_cast<CChangeTextDlg*>(dialog) != nullptr;
        if (auto* edit = dialog->findChild<QLineEdit*>())
            edit->setText("Typed");
        std::raise(SIGTERM);
    });
    frame->Action(ID_OPTIONS_CHANGE_TEXT)->trigger(); // returns once the dialog has ended
    EXPECT_TRUE(dialogOpen);
    ASSERT_TRUE(WaitFor([frame] { return !frame->isVisible(); }));
    EXPECT_FALSE(AnyFullScreenWindow());
    DisplaySettings stored;
    stored.pattern = 0;
    ASSERT_TRUE(LoadSettingsFile(stored));
    EXPECT_EQ(stored.pattern, Pattern::Grid);
    EXPECT_EQ(stored.text1, "Calvorin");
}

// Refusing the Welcome dialog shown again from the Help menu would end without saving, so a
// signal agrees to it instead and the frame closes as usual.
TEST_F(StartUp, ASignalAgreesToTheWelcomeFromTheHelpMenu)
{
    SaveSettingsFile(DisplaySettings{});
    CCalvorinApp app(settings);
    ASSERT_TRUE(app.InitInstance(768));
    CMainFrame* frame = app.MainFrame();
    frame->Action(ID_VIEW_GRID)->trigger();
    AnswerNextModal([](QWidget*) { RequestTermination(); });
    frame->Action(ID_HELP_WELCOME)->trigger();
    ASSERT_TRUE(WaitFor([frame] { return !frame->isVisible(); }));
    DisplaySettings stored;
    ASSERT_TRUE(LoadSettingsFile(stored));
    EXPECT_EQ(stored.pattern, Pattern::Grid);
}

// At the first run a signal refuses the Welcome dialog: no window, no file. Refusing posts a
// quit of the whole program, which would end every later test's dialog at once; it is dropped.
TEST_F(StartUp, ASignalDuringTheFirstRunWelcomeRefusesIt)
{
    AnswerNextModal([](QWidget*) { RequestTermination(); });
    CCalvorinApp app(settings);
    EXPECT_FALSE(app.InitInstance(768));
    EXPECT_FALSE(AnyMainFrame());
    EXPECT_FALSE(QFile::exists("settings.dat"));
    QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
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
