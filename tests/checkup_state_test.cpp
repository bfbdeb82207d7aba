/*
 * Tests the state behind a checkup without a window: the steps with their verdicts, marks and
 * times, the idle watch, and the key and click handling on top. Time comes from a FakeClock that
 * each test moves itself, so durations are exact and nothing waits. The control tests send presses
 * through ApplyCheckupKey, whose outcome tells whether nothing happened, something changed or the
 * run ended. Order matters there, since a pause or an open panel can use up a press before it acts
 * on the step.
 */
#include "surfaces/checkup/checkup_controls.h"
#include "surfaces/checkup/checkup_idle.h"
#include "surfaces/checkup/checkup_steps.h"

#include <Qt>

#include <gtest/gtest.h>

#include <chrono>
#include <string_view>
#include <vector>

using namespace std::chrono_literals;

namespace {

// A clock the test moves by hand.
struct FakeClock {
    // Starts away from zero, so only the difference between two readings gives the expected times.
    std::chrono::milliseconds now{1'000'000};
    // The returned function holds a pointer to this clock, so the clock must stay in place and
    // outlive whatever reads it.
    auto Function()
    {
        return [this] { return now; };
    }
};

std::vector<Verdict> Verdicts(const CheckupSteps& steps)
{
    std::vector<Verdict> verdicts;
    for (int i = 0; i < steps.StepCount(); ++i)
        verdicts.push_back(steps.VerdictOf(i));
    return verdicts;
}

// The order matters beyond this test: the others address steps by index, such as 0 for black and
// 16 for testcard.
TEST(CheckupStepsTest, TableHoldsTheSeventeenStepsInOrder)
{
    const std::vector<std::string_view> expected = {
        "black",       "white",       "red",     "green",    "blue",         "grey-5",    "grey-50",
        "black-level", "white-level", "gamma",   "gradient", "checkerboard", "inversion", "stripes-vertical",
        "pixel-grid",  "text",        "testcard"};
    std::vector<std::string_view> names;
    for (const CheckupStep& step : CheckupStepTable()) {
        names.push_back(step.pattern);
        EXPECT_FALSE(step.title.empty() || step.lookFor.empty() || step.good.empty()) << step.pattern;
    }
    EXPECT_EQ(names, expected);
}

// Walks from 0 to 3, back to 0, to 1 and back, then decides black again. Moving leaves verdicts
// alone; a second Decide replaces the first.
TEST(CheckupStepsTest, VerdictsMoveOnAndGoingBackKeepsThem)
{
    FakeClock clock;
    CheckupSteps steps(clock.Function());
    ASSERT_EQ(steps.StepCount(), 17);
    EXPECT_EQ(steps.Current(), 0);
    EXPECT_TRUE(steps.PanelShown());

    // Closes the first panel, so the one seen after Decide must have been opened by the arrival.
    steps.DismissPanel();
    steps.Decide(Verdict::Pass); // black
    EXPECT_EQ(steps.Current(), 1);
    EXPECT_TRUE(steps.PanelShown()) << "every arrival shows the panel";
    steps.Decide(Verdict::Fail); // white
    steps.Forward();             // red: no verdict
    EXPECT_EQ(steps.Current(), 3);

    steps.Back();
    EXPECT_EQ(steps.Current(), 2);
    EXPECT_TRUE(steps.PanelShown()) << "going back is an arrival too";
    steps.Back();
    steps.Back();
    steps.Forward(); // white keeps its fail
    steps.Back();
    EXPECT_EQ(steps.Current(), 0);
    steps.Decide(Verdict::Fail); // black changes its mind
    steps.Back();
    steps.Back(); // nothing before the first step
    EXPECT_EQ(steps.Current(), 0);

    const std::vector<Verdict> expected = {Verdict::Fail, Verdict::Fail, Verdict::None, Verdict::None};
    const std::vector<Verdict> verdicts = Verdicts(steps);
    EXPECT_EQ(std::vector<Verdict>(verdicts.begin(), verdicts.begin() + 4), expected);
    // Reached goes by the furthest step, 3, although the run now stands on 0.
    EXPECT_TRUE(steps.Reached(3));
    EXPECT_FALSE(steps.Reached(4));
    EXPECT_FALSE(steps.Ended());
}

TEST(CheckupStepsTest, MovingPastTheLastStepEndsAndNothingChangesAfter)
{
    const struct {
        const char* name;
        void (*lastMove)(CheckupSteps&);
        Verdict lastVerdict;
    } cases[] = {
        {"pass", [](CheckupSteps& s) { s.Decide(Verdict::Pass); }, Verdict::Pass},
        {"fail", [](CheckupSteps& s) { s.Decide(Verdict::Fail); }, Verdict::Fail},
        {"forward", [](CheckupSteps& s) { s.Forward(); }, Verdict::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeClock clock;
        CheckupSteps steps(clock.Function());
        // Sixteen moves from index 0 lead to 16, the last of 17 steps, without ending the run.
        for (int i = 0; i < 16; ++i)
            steps.Forward();
        ASSERT_EQ(steps.Current(), 16);
        ASSERT_FALSE(steps.Ended());
        c.lastMove(steps);
        EXPECT_TRUE(steps.Ended());
        EXPECT_FALSE(steps.PanelShown());
        EXPECT_EQ(steps.VerdictOf(16), c.lastVerdict);

        // After the end these calls must alter nothing: index, verdict, marks and the paused flag
        // are all compared below.
        steps.Decide(Verdict::Pass);
        steps.Back();
        steps.AddMark({1, 1});
        steps.Pause();
        EXPECT_EQ(steps.Current(), 16);
        EXPECT_EQ(steps.VerdictOf(16), c.lastVerdict);
        EXPECT_TRUE(steps.MarksOf(16).empty());
        EXPECT_FALSE(steps.Paused());
    }
}

TEST(CheckupStepsTest, MarksBelongToTheirStep)
{
    FakeClock clock;
    CheckupSteps steps(clock.Function());
    steps.AddMark({10, 20});
    steps.AddMark({11, 20});
    steps.AddMark({10, 20}); // a doubled press is one defect
    steps.Forward();
    EXPECT_FALSE(steps.RemoveLastMark()) << "the next step has none of its own";
    steps.AddMark({10, 20}); // the same pixel on another step is another defect
    steps.Back();
    EXPECT_EQ(steps.MarksOf(0), (std::vector<DevicePoint>{{10, 20}, {11, 20}}));
    // Takes back {11, 20}, the newest mark of this step: pressing {10, 20} again did not move that
    // mark to the end.
    EXPECT_TRUE(steps.RemoveLastMark());
    EXPECT_EQ(steps.MarksOf(0), (std::vector<DevicePoint>{{10, 20}}));
    EXPECT_EQ(steps.MarksOf(1), (std::vector<DevicePoint>{{10, 20}}));

    // Decides black, then white, and ends on red, so 17 - 2 = 15 are skipped. White passes with a
    // mark on it, and that mark still counts as a defect.
    steps.Decide(Verdict::Fail);
    steps.Decide(Verdict::Pass);
    steps.End();
    EXPECT_EQ(steps.Summary(), (CheckupSummary{.passed = 1, .failed = 1, .skipped = 15, .defects = 2}));
}

// Visits are summed in milliseconds and cut to seconds only when read. Black has 2.5 + 1.0 + 0.6 =
// 4.1 s, which gives 4; cutting each visit first would give 2 + 1 + 0 = 3.
TEST(CheckupStepsTest, SecondsAreSummedOverVisitsWithoutPauses)
{
    FakeClock clock;
    CheckupSteps steps(clock.Function());
    clock.now += 2500ms; // on black, panel and all
    steps.Forward();
    clock.now += 4000ms; // on white
    steps.Back();
    clock.now += 1000ms; // black again: 3.5 s in all
    steps.Pause();
    clock.now += 10min; // a pause is not time shown
    EXPECT_EQ(steps.SecondsShown(0), 3);
    steps.Resume();
    clock.now += 600ms; // 4.1 s
    EXPECT_EQ(steps.SecondsShown(0), 4) << "the current visit counts while it lasts";
    steps.Forward();
    steps.Forward();
    clock.now += 59'999ms; // red
    steps.End();
    clock.now += 1h; // after the end nothing counts

    EXPECT_EQ(steps.SecondsShown(0), 4);
    EXPECT_EQ(steps.SecondsShown(1), 4);
    // 59.999 s is cut to 59, not rounded up.
    EXPECT_EQ(steps.SecondsShown(2), 59);
    EXPECT_EQ(steps.SecondsShown(3), 0);
    EXPECT_FALSE(steps.Reached(3));
}

// Ending a paused run must not add the hour since the pause began.
TEST(CheckupStepsTest, PausedAtTheEndStopsTheClockToo)
{
    FakeClock clock;
    CheckupSteps steps(clock.Function());
    clock.now += 3s;
    steps.Pause();
    clock.now += 1h;
    steps.End(); // a signal while paused
    EXPECT_EQ(steps.SecondsShown(0), 3);
}

// The limit runs from creation and starts anew with Touch. It is due on reaching the limit, not
// only beyond it: 2 min 59 s leaves 1 s, and one second more makes it due.
TEST(IdleWatchTest, DueAfterTheLimitSinceTheLastTouch)
{
    FakeClock clock;
    IdleWatch watch(3min, clock.Function());
    EXPECT_EQ(watch.TimeLeft(), std::optional(std::chrono::milliseconds(3min)));
    clock.now += 2min;
    EXPECT_FALSE(watch.Due());
    watch.Touch();
    clock.now += 2min + 59s;
    EXPECT_FALSE(watch.Due());
    EXPECT_EQ(watch.TimeLeft(), std::optional(std::chrono::milliseconds(1s)));
    clock.now += 1s;
    EXPECT_TRUE(watch.Due());
    clock.now += 1min;
    // A minute past the limit the time left is still 0, not negative.
    EXPECT_EQ(watch.TimeLeft(), std::optional(std::chrono::milliseconds(0)));

    // A limit of zero switches the watch off. TimeLeft is then empty, which callers can tell from
    // the 0 of a watch that is due.
    IdleWatch off(0min, clock.Function());
    clock.now += 24h;
    EXPECT_FALSE(off.Due());
    EXPECT_EQ(off.TimeLeft(), std::nullopt);
}

// Lets a press be written in braces: after the key come Shift, Ctrl and auto-repeat, so
// {Qt::Key_Up, false, true} is Ctrl+Up.
struct Press {
    int key;
    bool shift = false, ctrl = false, autoRepeat = false;
};

CheckupOutcome Apply(CheckupState& state, Press press)
{
    return ApplyCheckupKey(state, press.key, press.shift, press.ctrl, press.autoRepeat);
}

// A paused run or an open panel uses up the press that resumes or dismisses it. Escape gets
// through a panel but not through a pause, and a modifier on its own does not even dismiss a
// panel.
TEST(CheckupControlsTest, PanelsPausesAndHeldKeysTakeTheKeyFirst)
{
    FakeClock clock;
    CheckupState state{CheckupSteps(clock.Function()), Crosshair(QSize(800, 600))};
    CheckupSteps& steps = state.steps;

    for (const int modifier : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta, Qt::Key_CapsLock})
        EXPECT_EQ(Apply(state, {modifier}), CheckupOutcome::Nothing);
    ASSERT_TRUE(steps.PanelShown());
    EXPECT_EQ(Apply(state, {Qt::Key_Y}), CheckupOutcome::Changed); // dismisses only
    EXPECT_FALSE(steps.PanelShown());
    EXPECT_EQ(steps.Current(), 0);
    EXPECT_EQ(steps.VerdictOf(0), Verdict::None);

    EXPECT_EQ(Apply(state, {Qt::Key_H}), CheckupOutcome::Changed);
    EXPECT_TRUE(steps.PanelShown());
    EXPECT_EQ(ApplyCheckupClick(state), CheckupOutcome::Changed); // dismisses, marks nothing
    EXPECT_TRUE(steps.MarksOf(0).empty());

    steps.Pause();
    EXPECT_EQ(Apply(state, {Qt::Key_N}), CheckupOutcome::Changed); // resumes only
    EXPECT_FALSE(steps.Paused());
    EXPECT_EQ(steps.Current(), 0);
    steps.Pause();
    EXPECT_EQ(ApplyCheckupClick(state), CheckupOutcome::Changed);
    EXPECT_TRUE(steps.MarksOf(0).empty());
    // The last panel was dismissed by the click above, so here the pause alone takes the Escape.
    steps.Pause();
    EXPECT_EQ(Apply(state, {Qt::Key_Escape}), CheckupOutcome::Changed) << "a key that resumes does nothing else";
    EXPECT_FALSE(steps.Ended());

    // A held key: the arrows repeat, nothing else does.
    EXPECT_EQ(Apply(state, {Qt::Key_N, false, false, true}), CheckupOutcome::Nothing);
    EXPECT_EQ(Apply(state, {Qt::Key_Space, false, false, true}), CheckupOutcome::Nothing);
    EXPECT_EQ(Apply(state, {Qt::Key_M, false, false, true}), CheckupOutcome::Nothing);
    EXPECT_EQ(Apply(state, {Qt::Key_Right, false, false, true}), CheckupOutcome::Changed);
    EXPECT_EQ(steps.Current(), 0);
    // One pixel right of (400, 300), the middle of the 800 x 600 screen, where the crosshair
    // starts.
    EXPECT_EQ(state.crosshair.Position(), (DevicePoint{401, 300}));

    // Escape ends even from a panel.
    Apply(state, {Qt::Key_PageDown});
    ASSERT_TRUE(steps.PanelShown());
    EXPECT_EQ(Apply(state, {Qt::Key_Escape}), CheckupOutcome::Ended);
    EXPECT_TRUE(steps.Ended());
    EXPECT_EQ(Apply(state, {Qt::Key_Y}), CheckupOutcome::Nothing);
    EXPECT_EQ(ApplyCheckupClick(state), CheckupOutcome::Nothing);
}

// Plays a whole run by keys and one click. An arrival opens a panel, so a Space comes before the
// key meant for the step.
TEST(CheckupControlsTest, AScriptedRunThroughEveryStep)
{
    FakeClock clock;
    CheckupState state{CheckupSteps(clock.Function()), Crosshair(QSize(800, 600))};
    CheckupSteps& steps = state.steps;
    const auto run = [&state](std::initializer_list<Press> presses) {
        CheckupOutcome last = CheckupOutcome::Nothing;
        for (const Press press : presses)
            last = Apply(state, press);
        return last;
    };

    // Black: a mark taken back, one made twice at one pixel, one by a click; then it fails.
    run({{Qt::Key_Space},
         {Qt::Key_Left, true},
         {Qt::Key_M},
         {Qt::Key_Up, false, true},
         {Qt::Key_Return},
         {Qt::Key_Backspace},
         {Qt::Key_Down, true, true},
         {Qt::Key_Enter}});
    // The position is multiplied by the ratio of 2: (10.5, 20.5) becomes device pixel (21, 41).
    state.crosshair.PointAt({10.5, 20.5}, 2.0);
    EXPECT_EQ(ApplyCheckupClick(state), CheckupOutcome::Changed);
    // Shift+Left moves ten pixels, from 400 to 390, where M marks. Return marks further up and
    // Backspace takes that back; Ctrl+Shift+Down returns to row 300, so Enter hits the pixel
    // already marked.
    EXPECT_EQ(steps.MarksOf(0), (std::vector<DevicePoint>{{390, 300}, {21, 41}}));
    EXPECT_EQ(Apply(state, {Qt::Key_C}), CheckupOutcome::Changed);
    EXPECT_FALSE(state.overlayShown);
    EXPECT_EQ(run({{Qt::Key_N}}), CheckupOutcome::Changed);
    EXPECT_EQ(steps.VerdictOf(0), Verdict::Fail);
    EXPECT_EQ(state.crosshair.Position(), (DevicePoint{21, 41})) << "the crosshair keeps its place";

    // White passes; red is skipped; Page Up goes back to red, and Y passes it after all.
    run({{Qt::Key_Space},
         {Qt::Key_Y},
         {Qt::Key_Space},
         {Qt::Key_PageDown},
         {Qt::Key_Space},
         {Qt::Key_PageUp},
         {Qt::Key_Space},
         {Qt::Key_Y}});
    EXPECT_EQ(steps.Current(), 3);
    EXPECT_EQ(steps.VerdictOf(1), Verdict::Pass);
    EXPECT_EQ(steps.VerdictOf(2), Verdict::Pass);
    EXPECT_EQ(Apply(state, {Qt::Key_Backspace}), CheckupOutcome::Changed) << "dismisses green's panel";
    EXPECT_EQ(Apply(state, {Qt::Key_Backspace}), CheckupOutcome::Nothing) << "green has no mark to take back";

    // The first Page Down of a pair moves on and the second only dismisses the new panel. Thirteen
    // pairs therefore lead from 3 to 16, leaving no verdict behind.
    for (int step = 3; step < 16; ++step)
        EXPECT_EQ(run({{Qt::Key_PageDown}, {Qt::Key_PageDown}}), CheckupOutcome::Changed) << step;
    EXPECT_EQ(steps.Current(), 16);
    // The last panel is already dismissed, so A is not needed for that, and Y decides the step and
    // ends the run.
    EXPECT_EQ(run({{Qt::Key_A}, {Qt::Key_Y}}), CheckupOutcome::Ended);
    // White, red and testcard passed, black failed, and the 13 steps from index 3 to 15 were
    // skipped. Both defects are on black.
    EXPECT_EQ(steps.Summary(), (CheckupSummary{.passed = 3, .failed = 1, .skipped = 13, .defects = 2}));
}

} // namespace
