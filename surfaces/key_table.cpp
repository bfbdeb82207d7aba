#include "surfaces/key_table.h"

#include "surfaces/qt_private.h"
#include "surfaces/test_keys.h"

#include <QKeyEvent>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace {

// The letters of a US keyboard by key code: the Linux input code plus 8, as X11 and Wayland
// number keys.
constexpr std::array<int, 26> kUsLetterCodes = {
    38, 56, 54, 40, 26, 41, 42, 43, 31, 44, 45, 46, 58, // A to M
    57, 32, 33, 24, 27, 39, 28, 30, 55, 25, 53, 29, 52, // N to Z
};

// Keys that type text in some script; below 0x100 that script is Latin.
bool TypesText(int key) { return key > 0 && key < Qt::Key_Escape; }

// Keys that only change what another key means; held for a shortcut, they are pressed first.
bool IsModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return true;
    default:
        return false;
    }
}

int UsLetterAt(quint32 keyCode)
{
    for (std::size_t i = 0; i < kUsLetterCodes.size(); ++i)
        if (static_cast<quint32>(kUsLetterCodes[i]) == keyCode)
            return Qt::Key_A + static_cast<int>(i);
    return 0;
}

} // namespace

QList<int> PlatformPossibleKeys(const QKeyEvent& event)
{
    // Qt's shortcut matching knows the keyboard's layouts on X11 and Wayland alike.
    return QtPossibleKeys(event);
}

int LatinKeyFor(const QKeyEvent& event, const PossibleKeys& possibleKeys)
{
    const int key = event.key();
    if (!TypesText(key) || key <= 0xFF)
        return key;
    for (int possible : possibleKeys(event)) {
        possible &= ~Qt::KeyboardModifierMask;
        if (possible >= 'a' && possible <= 'z')
            possible += Qt::Key_A - 'a';
        if (possible != key && TypesText(possible) && possible <= 0xFF)
            return possible; // what the first Latin layout types there, a letter or not
    }
    const int usLetter = UsLetterAt(event.nativeScanCode());
    return usLetter ? usLetter : key;
}

std::int32_t NextInCycle(const DisplaySettings& settings, bool forward)
{
    const std::span<const std::int32_t> cycle = PageCycle();
    const int count = static_cast<int>(cycle.size());
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (cycle[i] == settings.pattern)
            at = i;
    const int step = forward ? 1 : count - 1;
    int next = at < 0 ? (forward ? 0 : count - 1) : (at + step) % count;
    // The Saw needs more than 256 colours to show its 256 levels.
    for (int skipped = 0; skipped < count && settings.lowColour && NeedsHighColour(cycle[next]); ++skipped)
        next = (next + step) % count;
    return cycle[next];
}

KeyResult ApplyKey(DisplaySettings& settings, int key, bool autoRepeat, Qt::KeyboardModifiers modifiers)
{
    if (IsModifierKey(key))
        return KeyResult::Ignored;
    if (const std::optional<KeyResult> taken = ApplyTestKey(settings, key, modifiers))
        return *taken;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F9) {
        if (const std::optional<std::int32_t> pattern = PatternForFunctionKey(key - Qt::Key_F1 + 1)) {
            // The Saw needs more than 256 colours to show its 256 levels.
            if (NeedsHighColour(*pattern) && settings.lowColour)
                return KeyResult::Ignored;
            SelectPattern(settings, *pattern);
            return KeyResult::Changed;
        }
    }
    switch (key) {
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        // A held key would flicker the screen through the solid fields.
        if (autoRepeat)
            return KeyResult::Ignored;
        SelectPattern(settings, NextInCycle(settings, key == Qt::Key_PageDown));
        return KeyResult::Changed;
    case Qt::Key_R:
        ToggleMask(settings.redMask);
        return KeyResult::Changed;
    case Qt::Key_G:
        ToggleMask(settings.greenMask);
        return KeyResult::Changed;
    case Qt::Key_B:
        ToggleMask(settings.blueMask);
        return KeyResult::Changed;
    case Qt::Key_A:
    case Qt::Key_T:
        settings.textOn = !settings.textOn;
        return KeyResult::Changed;
    case Qt::Key_L:
        settings.thickLines = !settings.thickLines;
        return KeyResult::Changed;
    case Qt::Key_F:
        return KeyResult::FullScreen;
    default:
        return KeyResult::NotInTable;
    }
}

bool IsSystemKey(int key, bool altHeld)
{
    return altHeld || key == Qt::Key_Alt || key == Qt::Key_AltGr || key == Qt::Key_F10;
}
