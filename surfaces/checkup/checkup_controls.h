#pragma once

#include "surfaces/checkup/checkup_crosshair.h"
#include "surfaces/checkup/checkup_steps.h"

#include <QPointF>

// What keys and clicks do in the checkup: its own key table, apart from the one the view and the
// classic full-screen window share. Plain state, so a whole run can be scripted without a window.

enum class CheckupCommand {
    Modifier, // a modifier or lock key pressed on its own: does nothing at all
    Other,    // any other key: dismisses a panel, nothing more
    Pass,
    Fail,
    Forward,
    Back,
    Left,
    Right,
    Up,
    Down,
    Mark,
    Unmark,
    ToggleOverlay,
    Help,
    End,
};

// The command of a Qt key code. Letters are matched by the Latin letter of the key, so the caller
// passes the code after the keyboard-layout fallback.
CheckupCommand CheckupCommandFor(int key);

struct CheckupState {
    CheckupSteps steps;
    Crosshair crosshair;
    bool overlayShown = true; // the crosshair, its readout and the rings
};

enum class CheckupOutcome {
    Nothing, // no change to show
    Changed, // repaint
    Ended,   // the checkup has just ended: show the summary and save the report
};

// A key press. Auto-repeated presses move the crosshair but do nothing else, so a held key never
// runs through the steps. While paused a key only resumes; while a panel shows it only dismisses
// it, but Escape always ends.
CheckupOutcome ApplyCheckupKey(CheckupState& state, int key, bool shift, bool ctrl, bool autoRepeat);

// A left click: like a key for a pause or a panel, otherwise a mark at the crosshair.
CheckupOutcome ApplyCheckupClick(CheckupState& state);
