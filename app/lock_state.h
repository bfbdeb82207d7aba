#pragma once

// Which of the keyboard's lock keys are on, for the status bar's indicators.
struct LockState {
    bool caps = false;
    bool num = false;
    bool scroll = false;

    friend bool operator==(const LockState&, const LockState&) = default;
};

// The keyboard's lock state where the platform can tell (an X11 display); all off elsewhere.
LockState ReadLockState();
