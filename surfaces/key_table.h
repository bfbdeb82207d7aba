#pragma once

#include "surfaces/display_settings.h"

#include <QList>

#include <functional>

class QKeyEvent;

// The keys both surfaces share: F1 to F9 select patterns, Page Down and Page Up step through
// every pattern, R, G and B toggle the channels, A and T the texts, L the line thickness, F asks
// for full screen. Letters are matched by key code, so Shift, Ctrl and Caps Lock make no
// difference. A test with keys of its own (test_keys.h) takes them first while it is shown.
enum class KeyResult {
    Changed,    // the settings changed (or a pattern was chosen again): repaint
    Ignored,    // a key of the table that does nothing now (F8 under low colour, a held Page key)
    FullScreen, // F
    AskColour,  // Enter on the custom colour: ask for a colour code
    NotInTable,
};

// The keys that a key event may also stand for, as the platform's shortcut matching sees them:
// the event's own key first, then what the same physical key types in the other keyboard
// layouts; each may carry modifier bits.
using PossibleKeys = std::function<QList<int>(const QKeyEvent&)>;
QList<int> PlatformPossibleKeys(const QKeyEvent& event);

// The key code the tables match for a key event. Letters act by the key, not by what it types
// in the active layout: a key that types no Latin letter counts as the Latin letter it types in
// the first Latin layout the keyboard has, or, with no Latin layout at all, as the letter at its
// place on a US keyboard. A Latin layout (AZERTY, say) keeps the letters it types; function and
// other special keys stay as they are.
int LatinKeyFor(const QKeyEvent& event, const PossibleKeys& possibleKeys = PlatformPossibleKeys);

// Applies a Qt key code (Qt::Key) to the settings. autoRepeat marks the presses a held key
// repeats; modifiers are the ones held with it. A modifier pressed alone is Ignored, so it never
// closes full screen.
KeyResult ApplyKey(DisplaySettings& settings, int key, bool autoRepeat = false,
                   Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The pattern Page Down (forward) or Page Up shows after the current one, round the pattern
// catalogue's Page cycle (PageCycle()); a pattern that needs high colour, like the Saw, is skipped
// under low colour. From a number outside the cycle, forward starts at its first and back at its
// last.
std::int32_t NextInCycle(const DisplaySettings& settings, bool forward);

// Keys held with Alt, Alt alone, and F10 belong to the platform (its menus) and never reach the
// table.
bool IsSystemKey(int key, bool altHeld);
