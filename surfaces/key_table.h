#pragma once

#include "surfaces/display_settings.h"

// The keys both surfaces share: F1 to F9 select patterns, R, G and B toggle the channels, A and T
// the texts, L the line thickness, F asks for full screen. Letters are matched by key code, so
// Shift, Ctrl and Caps Lock make no difference.
enum class KeyResult {
    Changed,     // the settings changed (or a pattern was chosen again): repaint
    Ignored,     // a key of the table that does nothing now (F8 under low colour)
    FullScreen,  // F
    NotInTable,
};

// Applies a Qt key code (Qt::Key) to the settings.
KeyResult ApplyKey(DisplaySettings& settings, int key);

// Keys held with Alt, Alt alone, and F10 belong to the platform (its menus) and never reach the
// table.
bool IsSystemKey(int key, bool altHeld);
