#pragma once

#include "surfaces/display_settings.h"

// The keys both surfaces share: F1 to F9 select patterns, Page Down and Page Up step through
// every pattern, R, G and B toggle the channels, A and T the texts, L the line thickness, F asks
// for full screen. Letters are matched by key code, so Shift, Ctrl and Caps Lock make no
// difference.
enum class KeyResult {
    Changed,    // the settings changed (or a pattern was chosen again): repaint
    Ignored,    // a key of the table that does nothing now (F8 under low colour, a held Page key)
    FullScreen, // F
    NotInTable,
};

// Applies a Qt key code (Qt::Key) to the settings. autoRepeat marks the presses a held key
// repeats.
KeyResult ApplyKey(DisplaySettings& settings, int key, bool autoRepeat = false);

// The pattern Page Down (forward) or Page Up shows after the current one: the classic patterns in
// function-key order with the Sweep, then the panel tests and the tests that move, round again; the Saw is skipped under
// low colour. From a number outside the cycle, forward starts at its first and back at its last.
std::int32_t NextInCycle(const DisplaySettings& settings, bool forward);

// Keys held with Alt, Alt alone, and F10 belong to the platform (its menus) and never reach the
// table.
bool IsSystemKey(int key, bool altHeld);
