/*
 * Drives a real main frame on the offscreen platform and checks what its menus, toolbar, status
 * bar and settings file show afterwards. The fixture holds one DisplaySettings that the frame
 * works on in place, so a test triggers an action or sends a key and then reads the same struct
 * back, or writes to it and looks at the check marks. Tests that depend on painting, popups or
 * keyboard focus call Show() first. Where a modal dialog will come up, its answer is registered
 * before the step that opens it.
 */
#include "app/main_frame.h"

#include "surfaces/calvorin_view.h"
#include "surfaces/pattern_window.h"
#include "tests/support/answer_modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The outer rectangles fit left = top = h / 10, width = h * 5 / 6 + 12 and height = h * 5 / 8 + 98
// in whole numbers. For h = 768 that is 76, 640 + 12 = 652 and 480 + 98 = 578; for h = 1024 the
// width is 853 + 12 = 865.
struct GeometryCase {
    int screenHeight;
    QRect outer;
};

TEST(MainFrameGeometry, FollowsTheScreenHeightOnly)
{
    const GeometryCase cases[] = {
        {480, QRect(48, 48, 412, 398)},
        {600, QRect(60, 60, 512, 473)},
        {768, QRect(76, 76, 652, 578)},
        {1024, QRect(102, 102, 865, 738)},
    };
    for (const GeometryCase& c : cases) {
        // Declared before the frame and so destroyed after it: the frame goes on using this object
        // for as long as it lives.
        DisplaySettings settings;
        auto frame = CMainFrame::Create(settings, c.screenHeight);
        ASSERT_TRUE(frame);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        // The offscreen platform draws no decorations, so the outer rectangle is the window's.
        EXPECT_EQ(frame->frameGeometry(), c.outer) << c.screenHeight;
    }
}

// A failed load comes back as an empty pointer, which is why the other tests assert the result of
// Create before they touch the frame.
TEST(MainFrameGeometry, AMissingToolbarImageRefusesTheFrame)
{
    DisplaySettings settings;
    EXPECT_FALSE(CMainFrame::Create(settings, 768, QStringLiteral(":/resources/no-such-image.png")));
}

// Creates a frame for a screen 768 high but leaves it hidden, so a test can set things up before
// the first paint.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = CMainFrame::Create(settings, 768);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // frame without checking it again.
        ASSERT_TRUE(frame);
    }

    // A failed assertion in here returns from this helper alone; the test carries on with the
    // failure recorded.
    void Show()
    {
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        // Runs the event loop a little longer, so that the first paint and what follows from it,
        // such as the new caption, are through before the test looks.
        QTest::qWait(20);
    }

    // Compares the text as stored, mnemonic included, so a caller writes "&View" and not "View".
    // It looks at the menu bar's own titles, not into submenus, and gives null when nothing
    // matches.
    QMenu* MenuTitled(const QString& title)
    {
        for (QAction* action : frame->menuBar()->actions())
            if (action->text() == title)
                return action->menu();
        return nullptr;
    }

    // Must stay above the frame: members are destroyed in reverse order, and the frame refers to
    // these settings.
    DisplaySettings settings;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(FrameTest, CaptionIsUntitledUntilTheViewFirstPaints)
{
    EXPECT_EQ(frame->windowTitle(), "Untitled - calvorin");
    Show();
    EXPECT_EQ(frame->windowTitle(), "Calvorin");
    // Spoils the caption and asks for a repaint: the caption has to come back, which shows that a
    // later paint sets it as well as the first one.
    frame->setWindowTitle("something else");
    frame->View()->update();
    ASSERT_TRUE(WaitFor([&] { return frame->windowTitle() == "Calvorin"; }));
}

TEST_F(FrameTest, MenusInOrderWithSeparatorsAndMnemonics)
{
    // The menu bar flattened one level deep: a title, then its items in order. A submenu appears
    // by its own title alone, so "&Motion" is here but "Motion bars" is not. Adding, moving or
    // renaming an item means changing this list.
    const QStringList expected = {
        "&File",
        "E&xit",
        "&View",
        "&Toolbar",
        "&Status Bar",
        "-",
        "&Full screen",
        "&Monitor",
        "S&lideshow...",
        "-",
        "F1  Grid",
        "F2  Grid + circle",
        "F3  Testcard",
        "F4  Colorbar 75%",
        "F5  Colorbar 100%",
        "F6  Colorbar + gray 75%",
        "F7  Colorbar + red 75%",
        "F8  Saw",
        "F9  B&&W Bar",
        "&Tests",
        "&Solid colour",
        "&Uniformity",
        "-",
        "Black level",
        "White level",
        "Gamma",
        "Gradients",
        "Gradients (10-bit)",
        "Checkerboard",
        "Vertical stripes",
        "Horizontal stripes",
        "Pixel grid",
        "Text",
        "Chroma 4:4:4",
        "Inversion",
        "Sub-pixel layout",
        "Overscan and aspect",
        "Black uniformity",
        "Custom colour",
        "White window",
        "&Motion",
        "&Broadcast",
        "-",
        "&Checkup...",
        "&Pixel exerciser...",
        "&RGB",
        "&Red",
        "&Green",
        "&Blue",
        "&Options",
        "&Change text...",
        "&Text",
        "&Line thickness",
        "&Video levels",
        "&Help",
        "&About calvorin...",
        "&Welcome...",
    };
    QStringList shown;
    for (QAction* title : frame->menuBar()->actions()) {
        shown << title->text();
        // Separators are written as "-", so that their positions are compared along with the
        // texts.
        for (QAction* item : title->menu()->actions())
            shown << (item->isSeparator() ? QStringLiteral("-") : item->text());
    }
    EXPECT_EQ(shown, expected);
}

TEST_F(FrameTest, ToolbarHasFifteenButtonsAndFourSeparatorsWithTheStripsImagesInTurn)
{
    // CommandId(0) stands for a separator. The 19 entries are 15 buttons and 4 separators.
    const CommandId order[] = {ID_VIEW_GRID,        ID_VIEW_GRID_CIRCLE,   ID_VIEW_TESTCARD,     ID_VIEW_COLORBAR75,
                               ID_VIEW_COLORBAR100, ID_VIEW_COLORBAR_GRAY, ID_VIEW_COLORBAR_RED, ID_VIEW_SAW,
                               ID_VIEW_BW_BAR,      CommandId(0),          ID_VIEW_FULLSCREEN,   CommandId(0),
                               ID_OPTIONS_TEXT,     CommandId(0),          ID_RGB_RED,           ID_RGB_GREEN,
                               ID_RGB_BLUE,         CommandId(0),          ID_APP_ABOUT};
    const QList<QAction*> entries = frame->ToolBar()->actions();
    // Has to be fatal, because the loop below indexes the entries up to 18.
    ASSERT_EQ(entries.size(), 19);
    // Both the strip and the icons are brought to ARGB32, so that their pixel values can be
    // compared directly.
    const QImage strip = QImage(QStringLiteral(":/resources/toolbar.png")).convertToFormat(QImage::Format_ARGB32);
    // Fifteen images of 16 x 15 side by side make 240 x 15.
    ASSERT_EQ(strip.size(), QSize(240, 15));
    // Counts buttons, not entries, since a separator uses up no image. ID_VIEW_FULLSCREEN, for
    // example, is entry 10 but image 9, which starts at column 9 * 16 = 144.
    int image = 0;
    for (int i = 0; i < 19; ++i) {
        if (order[i] == 0) {
            EXPECT_TRUE(entries[i]->isSeparator()) << i;
            continue;
        }
        // Compares pointers: the toolbar must hold the very action the frame gives for the
        // command, which is what keeps menu and button in step.
        ASSERT_EQ(entries[i], frame->Action(order[i])) << i;
        QWidget* button = frame->ToolBar()->widgetForAction(entries[i]);
        EXPECT_EQ(button->size(), QSize(23, 22)) << i;
        // Every pixel as the strip has it, but its button-face grey ground lets the button show.
        const QImage icon = entries[i]->icon().pixmap(QSize(16, 15)).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(icon.size(), QSize(16, 15));
        int differences = 0;
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 16; ++x) {
                const QRgb expected = strip.pixel(image * 16 + x, y);
                const QRgb shown = icon.pixel(x, y);
                // Adds 0 or 1 for a pixel. Where the strip has the grey ground, the icon must be
                // fully transparent and its colour does not matter; elsewhere alpha and colour
                // must both match.
                differences += expected == 0xFFC0C0C0 ? qAlpha(shown) != 0 : shown != expected;
            }
        EXPECT_EQ(differences, 0) << "button " << i;
        ++image;
    }
}

// Menu item, tooltip and status prompt each show one ampersand.
TEST_F(FrameTest, BwBarShowsOneAmpersandEverywhere)
{
    Show();
    QAction* bw = frame->Action(ID_VIEW_BW_BAR);
    EXPECT_EQ(bw->text(), "F9  B&&W Bar"); // "&&" is how a menu shows one "&"
    EXPECT_EQ(frame->ToolBar()->widgetForAction(bw)->toolTip(), "B&W Bar");
    QMenu* view = MenuTitled("&View");
    // popup() returns at once, unlike exec(), so the test can highlight an item and read the
    // prompt while the menu is still open.
    view->popup(QPoint(0, 0));
    view->setActiveAction(bw);
    EXPECT_EQ(frame->Prompt(), "B&W Bar");
    view->hide();
}

// The menu is named by its stored title, as MenuTitled expects. An empty prompt means that
// highlighting the item blanks the status text.
struct PromptCase {
    const char* menu;
    CommandId id;
    const char* prompt;
};

TEST_F(FrameTest, HighlightedItemsShowTheirPromptAndReadyComesBack)
{
    Show();
    EXPECT_EQ(frame->Prompt(), "Ready");
    const PromptCase cases[] = {
        {"&File", ID_APP_EXIT, "Quit the application; prompts to save documents"},
        {"&View", ID_VIEW_FULLSCREEN, "Press mouse or keyboard to return"},
        {"&View", ID_VIEW_STATUS_BAR, "Show or hide the status bar"},
        {"&RGB", ID_RGB_GREEN, "Toggles green on/off"},
        {"&Options", ID_OPTIONS_CHANGE_TEXT, ""},
        {"&Options", ID_OPTIONS_THICK_LINES, "Thick lines"},
        {"&Help", ID_APP_ABOUT, "Display program information, version number and copyright"},
        {"&Help", ID_HELP_WELCOME, ""},
    };
    for (const PromptCase& c : cases) {
        QMenu* menu = MenuTitled(c.menu);
        menu->popup(QPoint(0, 0));
        // Highlights the item as the mouse or the arrow keys would. For the two rows with an empty
        // prompt, "Ready" must give way to nothing rather than stay.
        menu->setActiveAction(frame->Action(c.id));
        EXPECT_EQ(frame->Prompt(), c.prompt) << c.id;
        menu->hide();
        EXPECT_EQ(frame->Prompt(), "Ready") << c.id;
    }
}

// Docked, and floating in a window of its own as the frame makes it when it is dragged out.
TEST_F(FrameTest, ToolbarButtonsShowTheirPromptWhileTheMouseRests)
{
    Show();
    QToolBar* toolBar = frame->ToolBar();
    QWidget* red = toolBar->widgetForAction(frame->Action(ID_RGB_RED));
    // Docked comes first, because the floating pass changes the toolbar's window flags and does
    // not put them back.
    for (bool floating : {false, true}) {
        if (floating) {
            // Changing the window flags hides a widget, so it has to be shown again before its
            // window can be exposed.
            toolBar->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
            toolBar->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(toolBar));
            ASSERT_TRUE(toolBar->isFloating());
        }
        // The events go straight to the button, so the test needs no real pointer. sendEvent()
        // returns after they are handled, and the prompt can be read on the next line.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(red, &enter);
        EXPECT_EQ(frame->Prompt(), "Toggles red on/off") << floating;
        EXPECT_EQ(red->toolTip(), "Red");
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(red, &leave);
        EXPECT_EQ(frame->Prompt(), "Ready") << floating;
    }
}

// Pairs a command with the number it must leave in settings.pattern.
struct PatternCommand {
    CommandId id;
    std::int32_t pattern;
};

TEST_F(FrameTest, PatternCommandsSelectTheirPatternWithoutCheckMarks)
{
    const PatternCommand cases[] = {
        {ID_VIEW_GRID, 2},         {ID_VIEW_GRID_CIRCLE, 5},    {ID_VIEW_TESTCARD, 1},     {ID_VIEW_COLORBAR75, 3},
        {ID_VIEW_COLORBAR100, 11}, {ID_VIEW_COLORBAR_GRAY, 10}, {ID_VIEW_COLORBAR_RED, 4}, {ID_VIEW_SAW, 6},
        {ID_VIEW_SWEEP, 7},        {ID_VIEW_BW_BAR, 9},
    };
    for (const PatternCommand& c : cases) {
        // None of the rows expects 8, so a command that does nothing fails here instead of passing
        // on the value the row before it left.
        settings.pattern = 8;
        frame->Action(c.id)->trigger();
        EXPECT_EQ(settings.pattern, c.pattern) << c.id;
        EXPECT_FALSE(frame->Action(c.id)->isCheckable()) << c.id;
    }
}

// The Tests menu's submenus hold the solid fields and the greys; every item selects its panel
// test, shows a prompt while highlighted, and the current test alone carries the check mark,
// however it was chosen.
TEST_F(FrameTest, TestsMenuSelectsPanelTestsAndMarksTheCurrentOne)
{
    Show();
    QMenu* tests = MenuTitled("&Tests");
    ASSERT_NE(tests, nullptr);
    // Lists one menu's items without going into its submenus.
    const auto titles = [](QMenu* menu) {
        QStringList texts;
        for (QAction* item : menu->actions())
            texts << item->text();
        return texts;
    };
    // The first two submenus are taken by position, which also fixes their order; a wrong one
    // would show up in the title lists below.
    QMenu* solid = tests->actions().at(0)->menu();
    QMenu* uniformity = tests->actions().at(1)->menu();
    QMenu* motion = nullptr; // after the tests' own items, then the broadcast bars; the checkup comes last
    QMenu* broadcast = nullptr;
    for (QAction* item : tests->actions()) {
        if (item->text() == "&Motion")
            motion = item->menu();
        if (item->text() == "&Broadcast")
            broadcast = item->menu();
    }
    ASSERT_TRUE(solid && uniformity && motion && broadcast);
    EXPECT_EQ(titles(motion), QStringList({"Motion bars", "Frame counter"}));
    EXPECT_EQ(titles(broadcast), QStringList({"SMPTE HD bars", "EBU bars 75%", "EBU bars 100%"}));
    EXPECT_EQ(titles(solid), QStringList({"White", "Black", "Red", "Green", "Blue", "Cyan", "Magenta", "Yellow"}));
    EXPECT_EQ(titles(uniformity), QStringList({"Grey 5%", "Grey 10%", "Grey 25%", "Grey 50%", "Grey 75%"}));

    // The numbers have gaps, 22 from 101 to 122 and seven more up to 143, so the 29 tests are
    // listed instead of looped over as one range.
    std::vector<std::int32_t> all;
    for (std::int32_t pattern = 101; pattern <= 122; ++pattern)
        all.push_back(pattern);
    all.insert(all.end(), {131, 132, 133, 134, 141, 142, 143});
    for (const std::int32_t pattern : all) {
        QAction* action = frame->Action(PanelTestCommand(pattern));
        // PanelTestCommand turns a pattern number into its command. A missing action must end the
        // test here, before it is used.
        ASSERT_NE(action, nullptr) << pattern;
        EXPECT_FALSE(action->statusTip().isEmpty()) << pattern;
        action->trigger();
        EXPECT_EQ(settings.pattern, pattern);
        // After each choice the whole set is checked again, 29 x 29 = 841 comparisons, so a mark
        // left behind on an earlier test is found as well as one that was not set.
        for (const std::int32_t other : all)
            ASSERT_EQ(frame->Action(PanelTestCommand(other))->isChecked(), other == pattern)
                << other << " while " << pattern << " is shown";
    }

    // A key in the view moves the mark; a classic pattern leaves none.
    QTest::keyClick(frame->View(), Qt::Key_PageUp);
    // The loop ended on 143, the last number in the list, and Page Up goes back one from there.
    EXPECT_EQ(settings.pattern, 142);
    EXPECT_TRUE(frame->Action(PanelTestCommand(142))->isChecked());
    frame->Action(ID_VIEW_GRID)->trigger();
    for (const std::int32_t pattern : all)
        EXPECT_FALSE(frame->Action(PanelTestCommand(pattern))->isChecked()) << pattern;

    uniformity->popup(QPoint(0, 0));
    uniformity->setActiveAction(frame->Action(PanelTestCommand(112)));
    // Compared with the action's own status tip, so the wording of the prompt is not fixed here.
    EXPECT_EQ(frame->Prompt(), frame->Action(PanelTestCommand(112))->statusTip());
    uniformity->hide();
    EXPECT_EQ(frame->Prompt(), "Ready");
}

// Reads the field straight from the settings, so the expected state does not depend on the check
// mark under test.
struct ToggleCase {
    CommandId id;
    std::function<bool(const DisplaySettings&)> on;
};

// The menu's check mark and the toolbar's pressed button are one state, following the settings
// however they changed.
TEST_F(FrameTest, ToggleCommandsFlipTheirFieldAndTheCheckMarkFollows)
{
    Show();
    const ToggleCase cases[] = {
        {ID_RGB_RED, [](const DisplaySettings& s) { return s.redMask == 255; }},
        {ID_RGB_GREEN, [](const DisplaySettings& s) { return s.greenMask == 255; }},
        {ID_RGB_BLUE, [](const DisplaySettings& s) { return s.blueMask == 255; }},
        {ID_OPTIONS_TEXT, [](const DisplaySettings& s) { return s.textOn; }},
        {ID_OPTIONS_THICK_LINES, [](const DisplaySettings& s) { return s.thickLines; }},
    };
    for (const ToggleCase& c : cases) {
        QAction* action = frame->Action(c.id);
        // The starting value is recorded and not assumed, so a row holds for a field that starts
        // on as well as for one that starts off.
        const bool before = c.on(settings);
        EXPECT_EQ(action->isChecked(), before) << c.id;
        action->trigger();
        EXPECT_NE(c.on(settings), before) << c.id;
        EXPECT_EQ(action->isChecked(), !before) << c.id;
    }
    // A key in the view updates the marks too.
    QTest::keyClick(frame->View(), Qt::Key_R);
    // The loop flipped red once and R flips it back. Red must end up on, so this relies on redMask
    // being 255 in fresh settings.
    EXPECT_TRUE(frame->Action(ID_RGB_RED)->isChecked());
    // widgetForAction() returns a plain QWidget, which has no checked state to ask for.
    auto* redButton = qobject_cast<QToolButton*>(frame->ToolBar()->widgetForAction(frame->Action(ID_RGB_RED)));
    ASSERT_NE(redButton, nullptr);
    EXPECT_TRUE(redButton->isChecked());
}

TEST_F(FrameTest, StatesAreBroughtUpToDateBeforeAMenuOpens)
{
    Show();
    settings.blueMask = 0; // changed behind the frame's back, as a full-screen window does
    settings.lowColour = true;
    QMenu* rgb = MenuTitled("&RGB");
    // Nothing has told the frame about the two writes above; opening the menu has to be what makes
    // it look at the settings again.
    rgb->popup(QPoint(0, 0));
    EXPECT_FALSE(frame->Action(ID_RGB_BLUE)->isChecked());
    rgb->hide();
    QMenu* view = MenuTitled("&View");
    view->popup(QPoint(0, 0));
    // Low colour takes away the saw but leaves the grid, so the whole menu must not be disabled
    // along with it.
    EXPECT_FALSE(frame->Action(ID_VIEW_SAW)->isEnabled());
    EXPECT_TRUE(frame->Action(ID_VIEW_GRID)->isEnabled());
    view->hide();
}

TEST_F(FrameTest, LowColourGreysTheSawOnceTheWarningIsDismissed)
{
    // The palette source and the answer to the warning must both be in place before Show(), since
    // showing the view is what brings the warning up.
    frame->View()->SetPaletteSizeSource([] { return 16; });
    AnswerNextModal([](QWidget* box) { FindButton(box, "OK")->click(); });
    Show();
    // The flag is waited for because the warning may come up and be answered after Show() has
    // returned.
    ASSERT_TRUE(WaitFor([&] { return settings.lowColour; }));
    EXPECT_FALSE(frame->Action(ID_VIEW_SAW)->isEnabled());
    EXPECT_FALSE(frame->ToolBar()->widgetForAction(frame->Action(ID_VIEW_SAW))->isEnabled());
}

TEST_F(FrameTest, BarsShowAndHideWithoutTouchingTheSettings)
{
    Show();
    // A copy for comparing the whole struct at the end: whether the bars are visible is not part
    // of the settings.
    const DisplaySettings before = settings;
    // Two triggers bring a bar back to shown, so the checks after the loop start from visible bars
    // and hide each one once.
    for (CommandId id : {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}) {
        QAction* action = frame->Action(id);
        EXPECT_TRUE(action->isChecked()) << id;
        action->trigger();
        EXPECT_FALSE(action->isChecked()) << id;
        action->trigger();
        EXPECT_TRUE(action->isChecked()) << id;
    }
    frame->Action(ID_VIEW_TOOLBAR)->trigger();
    EXPECT_TRUE(frame->ToolBar()->isHidden());
    frame->Action(ID_VIEW_STATUS_BAR)->trigger();
    EXPECT_TRUE(frame->statusBar()->isHidden());
    EXPECT_EQ(settings, before);
}

TEST_F(FrameTest, LockIndicatorsShowOnlyWhileTheirLockIsOn)
{
    Show();
    // The labels are found by object name, and a lit indicator shows that same name as its text.
    const auto text = [&](const char* name) { return frame->findChild<QLabel*>(name)->text(); };
    // The offscreen platform cannot tell: every indicator stays blank.
    EXPECT_EQ(text("CAP") + text("NUM") + text("SCRL"), "");
    // The flags stand for caps, num and scroll lock in that order, as the next three checks show.
    frame->ShowKeyboardLocks({true, false, true});
    EXPECT_EQ(text("CAP"), "CAP");
    EXPECT_EQ(text("NUM"), "");
    EXPECT_EQ(text("SCRL"), "SCRL");
    frame->ShowKeyboardLocks({false, true, false});
    // The bars between the parts keep the blanks apart: "|NUM|" says that the first and the last
    // are empty.
    EXPECT_EQ(text("CAP") + "|" + text("NUM") + "|" + text("SCRL"), "|NUM|");
}

CFullScreenWnd* OpenFullScreenWindow()
{
    // The visibility check matters because a window that was closed but not yet deleted is still
    // among the top-level widgets. Null means that no full-screen window is open.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<CFullScreenWnd*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

// The F key, a double click and View > Full screen each open a window of their own; what is
// changed in it shows in the view and the check marks once it closes.
TEST_F(FrameTest, FullScreenOpensThreeWaysAndItsChangesShowWhenItCloses)
{
    Show();
    const std::function<void()> ways[] = {
        [&] { QTest::keyClick(frame->View(), Qt::Key_F); },
        [&] { QTest::mouseDClick(frame->View(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50)); },
        [&] { frame->Action(ID_VIEW_FULLSCREEN)->trigger(); },
    };
    for (const auto& open : ways) {
        // Recorded in each round because the double click and the key go to the view, where they
        // could also change the pattern.
        const int pattern = settings.pattern;
        open();
        CFullScreenWnd* window = nullptr;
        // The condition stores the window as it tests for it, so the pointer is set once the wait
        // succeeds.
        ASSERT_TRUE(WaitFor([&] { return (window = OpenFullScreenWindow()) != nullptr; }));
        EXPECT_EQ(settings.pattern, pattern); // opening changes nothing
        // Red is flipped once per round and not put back, so its state alternates and has to be
        // read afresh.
        const bool redWasOn = settings.redMask != 0;
        QTest::keyClick(window, Qt::Key_R);
        QTest::keyClick(window, Qt::Key_Escape);
        // Waits until the window is gone, as the frame's marks are expected to follow when it
        // closes.
        ASSERT_TRUE(WaitFor([] { return OpenFullScreenWindow() == nullptr; }));
        EXPECT_NE(settings.redMask != 0, redWasOn);
        EXPECT_EQ(frame->Action(ID_RGB_RED)->isChecked(), !redWasOn);
    }
}

// Tests > Checkup... opens one checkup on the frame's monitor and leaves the settings alone; a
// second choice while it runs brings the same one forward.
TEST_F(FrameTest, CheckupOpensOnceAndLeavesTheSettingsAlone)
{
    Show();
    // Red off and the grid chosen, so that a checkup which wrote its own colours or pattern into
    // the settings would show in the comparison at the end.
    settings.redMask = 0;
    settings.pattern = Pattern::Grid;
    const DisplaySettings before = settings;
    QAction* checkup = frame->Action(ID_TESTS_CHECKUP);
    ASSERT_NE(checkup, nullptr);
    EXPECT_FALSE(checkup->statusTip().isEmpty());
    checkup->trigger();
    CheckupSession* session = frame->Checkup();
    ASSERT_NE(session, nullptr);
    CheckupWindow* window = session->Window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->Screen(), frame->screen());
    // The session pointer must stay the same: the second trigger may neither start another checkup
    // nor replace the running one.
    checkup->trigger();
    EXPECT_EQ(frame->Checkup(), session);

    QSignalSpy finished(session, &CheckupSession::finished);
    // Registered before the keys are sent, because a modal dialog runs its own event loop and
    // nothing after it would run until it was answered.
    AnswerNextModal([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); }); // no report
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Y, Qt::Key_Escape})
        QTest::keyClick(window, key);
    // Waits for the signal, so the settings are compared after the session has ended.
    ASSERT_TRUE(WaitFor([&finished] { return finished.count() == 1; }));
    EXPECT_EQ(settings, before);
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(FrameTest, TheViewHasTheKeyboardWhileTheFrameIsActive)
{
    Show();
    // Qt's focus widget belongs to the active window, so activation must be complete before the
    // question makes sense.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    EXPECT_EQ(QApplication::focusWidget(), frame->View());
}

// Runs in a fresh directory so "settings.dat" is the test's own.
class FrameInTempDir : public FrameTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        previous = QDir::currentPath();
        // The directory is changed before the base class creates the frame, so relative paths lead
        // to the temporary directory from the start.
        QDir::setCurrent(dir.path());
        FrameTest::SetUp();
    }
    // Runs before the members are destroyed, so the process has left the directory when
    // QTemporaryDir deletes it.
    void TearDown() override { QDir::setCurrent(previous); }

    QTemporaryDir dir;
    QString previous;
};

TEST_F(FrameInTempDir, ClosingWritesTheSettingsEvenWhenNothingChanged)
{
    Show();
    bool closed = false;
    // The flag is checked right after the trigger, with no wait: closing must have been reported
    // by the time the action returns.
    QObject::connect(frame.get(), &CMainFrame::closed, [&closed] { closed = true; });
    frame->Action(ID_APP_EXIT)->trigger();
    EXPECT_TRUE(closed);
    QFile file(QStringLiteral("settings.dat"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_EQ(bytes.size(), 50);
    // The length is given because the literal contains zero bytes; without it the expected array
    // would end after the first byte.
    EXPECT_EQ(bytes.left(4), QByteArray("\x01\x00\x00\x00", 4));
}

// The dialog's fields are found by the texts they were given.
QLineEdit* FieldShowing(QWidget* dialog, const QString& text)
{
    // The first match wins, so the texts a caller looks for must differ between the fields.
    for (QLineEdit* field : dialog->findChildren<QLineEdit*>())
        if (field->text() == text)
            return field;
    return nullptr;
}

// A null button means nothing is pressed between typing and closing. The last two members are the
// texts the settings must hold afterwards.
struct ChangeTextCase {
    const char* name;
    const char* button; // pressed after typing, before closing
    const char* close;  // "OK" or "Cancel"
    const char* text1;
    const char* text2;
};

TEST_F(FrameTest, ChangeTextCopiesTheDialogsTextsBackHoweverItCloses)
{
    Show();
    // Cancel takes back what was typed but not what the Default button did: in the third case Def1
    // and Def2 replace the typed texts and stay in the settings.
    const ChangeTextCase cases[] = {
        {"typed, OK", nullptr, "OK", "Monitor", "Bench 2"},
        {"typed, Cancel", nullptr, "Cancel", "Calvorin", "\xA9Sollumar"},
        {"Default, Cancel", "Default", "Cancel", "Def1", "Def2"},
    };
    for (const ChangeTextCase& c : cases) {
        settings.text1 = "Calvorin";
        settings.text2 = "\xA9Sollumar";
        settings.defaultText1 = "Def1";
        settings.defaultText2 = "Def2";
        // Shows that the dialog really came up; otherwise the checks inside the callback would be
        // skipped without a failure.
        bool answered = false;
        AnswerNextModal([&](QWidget* dialog) {
            answered = true;
            QLineEdit* upper = FieldShowing(dialog, "Calvorin");
            QLineEdit* lower = FieldShowing(dialog, QStringLiteral("\u00A9Sollumar"));
            ASSERT_TRUE(upper && lower);
            upper->setText("Monitor");
            lower->setText("Bench 2");
            if (c.button)
                FindButton(dialog, c.button)->click();
            FindButton(dialog, c.close)->click();
        });
        // Comes back once the dialog has closed, so the settings can be compared straight away.
        frame->Action(ID_OPTIONS_CHANGE_TEXT)->trigger();
        EXPECT_TRUE(answered) << c.name;
        EXPECT_EQ(settings.text1, c.text1) << c.name;
        EXPECT_EQ(settings.text2, c.text2) << c.name;
    }
}

} // namespace
