/*
 * Turns key codes and clicks into changes of a CheckupState and tells the caller, through the
 * outcome, whether to repaint or finish. A key is looked up in the table and then passes three
 * gates in a fixed order: an ended run, a pause, an open panel. Only a key that gets through all
 * of them acts on the steps or the crosshair. Clicks pass the same gates. Nothing is remembered
 * here between calls; all state is in the CheckupState.
 */
#include "surfaces/checkup/checkup_controls.h"

#include <Qt>

#include <array>

namespace {

struct KeyRow {
    int key;
    CheckupCommand command;
};

// Several keys may share one command, and a key without a row becomes Other. The Modifier rows
// matter: without them, pressing Shift for a ten-pixel step would count as Other and dismiss the
// panel or end a pause.
constexpr std::array kKeys = {
    KeyRow{Qt::Key_Y, CheckupCommand::Pass},           KeyRow{Qt::Key_N, CheckupCommand::Fail},
    KeyRow{Qt::Key_Space, CheckupCommand::Forward},    KeyRow{Qt::Key_PageDown, CheckupCommand::Forward},
    KeyRow{Qt::Key_PageUp, CheckupCommand::Back},      KeyRow{Qt::Key_Left, CheckupCommand::Left},
    KeyRow{Qt::Key_Right, CheckupCommand::Right},      KeyRow{Qt::Key_Up, CheckupCommand::Up},
    KeyRow{Qt::Key_Down, CheckupCommand::Down},        KeyRow{Qt::Key_M, CheckupCommand::Mark},
    KeyRow{Qt::Key_Return, CheckupCommand::Mark},      KeyRow{Qt::Key_Enter, CheckupCommand::Mark}, // the keypad's
    KeyRow{Qt::Key_Backspace, CheckupCommand::Unmark}, KeyRow{Qt::Key_C, CheckupCommand::ToggleOverlay},
    KeyRow{Qt::Key_H, CheckupCommand::Help},           KeyRow{Qt::Key_Escape, CheckupCommand::End},
    KeyRow{Qt::Key_Shift, CheckupCommand::Modifier},   KeyRow{Qt::Key_Control, CheckupCommand::Modifier},
    KeyRow{Qt::Key_Alt, CheckupCommand::Modifier},     KeyRow{Qt::Key_AltGr, CheckupCommand::Modifier},
    KeyRow{Qt::Key_Meta, CheckupCommand::Modifier},    KeyRow{Qt::Key_Super_L, CheckupCommand::Modifier},
    KeyRow{Qt::Key_Super_R, CheckupCommand::Modifier}, KeyRow{Qt::Key_Hyper_L, CheckupCommand::Modifier},
    KeyRow{Qt::Key_Hyper_R, CheckupCommand::Modifier}, KeyRow{Qt::Key_CapsLock, CheckupCommand::Modifier},
    KeyRow{Qt::Key_NumLock, CheckupCommand::Modifier}, KeyRow{Qt::Key_ScrollLock, CheckupCommand::Modifier},
};

// The commands that may repeat while their key is held.
bool MovesCrosshair(CheckupCommand command)
{
    return command == CheckupCommand::Left || command == CheckupCommand::Right || command == CheckupCommand::Up ||
           command == CheckupCommand::Down;
}

// Moving on from the last step ends the checkup.
CheckupOutcome Moved(const CheckupSteps& steps)
{
    return steps.Ended() ? CheckupOutcome::Ended : CheckupOutcome::Changed;
}

} // namespace

CheckupCommand CheckupCommandFor(int key)
{
    // The first matching row wins, so a second row for the same key would have no effect.
    for (const KeyRow& row : kKeys)
        if (row.key == key)
            return row.command;
    return CheckupCommand::Other;
}

CheckupOutcome ApplyCheckupKey(CheckupState& state, int key, bool shift, bool ctrl, bool autoRepeat)
{
    CheckupSteps& steps = state.steps;
    const CheckupCommand command = CheckupCommandFor(key);
    // Repeats are dropped before the panel is looked at, so a held Space cannot dismiss the panel
    // its own first press brought up. An ended run yields Nothing, so Ended is reported once.
    if (steps.Ended() || command == CheckupCommand::Modifier || (autoRepeat && !MovesCrosshair(command)))
        return CheckupOutcome::Nothing;
    // Resuming uses up the key: pressing N to wake the screen records no verdict. The panel comes
    // second, so a pause over an open panel takes one key for each.
    if (steps.Paused()) {
        steps.Resume();
        return CheckupOutcome::Changed;
    }
    if (steps.PanelShown() && command != CheckupCommand::End) {
        steps.DismissPanel();
        return CheckupOutcome::Changed;
    }
    switch (command) {
    case CheckupCommand::Modifier:
    // Modifier has already returned above; it is listed so that the switch names every command.
    case CheckupCommand::Other:
        return CheckupOutcome::Nothing;
    case CheckupCommand::Pass:
        steps.Decide(Verdict::Pass);
        // Asked after the move: Y on the first step gives Changed, Y on the last gives Ended.
        return Moved(steps);
    case CheckupCommand::Fail:
        steps.Decide(Verdict::Fail);
        return Moved(steps);
    case CheckupCommand::Forward:
        steps.Forward();
        return Moved(steps);
    case CheckupCommand::Back:
        // Back() would ignore the first step anyway; the test here is what spares the repaint.
        if (steps.Current() == 0)
            return CheckupOutcome::Nothing;
        steps.Back();
        return CheckupOutcome::Changed;
    case CheckupCommand::Left:
        state.crosshair.Step(-1, 0, shift, ctrl);
        return CheckupOutcome::Changed;
    case CheckupCommand::Right:
        state.crosshair.Step(1, 0, shift, ctrl);
        return CheckupOutcome::Changed;
    case CheckupCommand::Up:
        // y grows downwards, so up is negative.
        state.crosshair.Step(0, -1, shift, ctrl);
        return CheckupOutcome::Changed;
    case CheckupCommand::Down:
        state.crosshair.Step(0, 1, shift, ctrl);
        return CheckupOutcome::Changed;
    case CheckupCommand::Mark:
        steps.AddMark(state.crosshair.Position());
        return CheckupOutcome::Changed;
    case CheckupCommand::Unmark:
        return steps.RemoveLastMark() ? CheckupOutcome::Changed : CheckupOutcome::Nothing;
    case CheckupCommand::ToggleOverlay:
        state.overlayShown = !state.overlayShown;
        return CheckupOutcome::Changed;
    case CheckupCommand::Help:
        steps.ShowPanel();
        return CheckupOutcome::Changed;
    case CheckupCommand::End:
        steps.End();
        return CheckupOutcome::Ended;
    }
    return CheckupOutcome::Nothing;
}

CheckupOutcome ApplyCheckupClick(CheckupState& state)
{
    CheckupSteps& steps = state.steps;
    if (steps.Ended())
        return CheckupOutcome::Nothing;
    // A click that resumes or dismisses leaves no mark.
    if (steps.Paused())
        steps.Resume();
    else if (steps.PanelShown())
        steps.DismissPanel();
    else
        steps.AddMark(state.crosshair.Position());
    return CheckupOutcome::Changed;
}
