#include "surfaces/key_table.h"

#include <QKeyEvent>
#include <QtGui/private/qkeymapper_p.h>

#include <array>
#include <cstdint>

namespace {

struct PatternKey {
    int key;
    std::int32_t pattern;
};

constexpr std::array<PatternKey, 9> kPatternKeys = {{
    {Qt::Key_F1, Pattern::Grid},
    {Qt::Key_F2, Pattern::GridCircle},
    {Qt::Key_F3, Pattern::Testcard},
    {Qt::Key_F4, Pattern::Colorbar75},
    {Qt::Key_F5, Pattern::Colorbar100},
    {Qt::Key_F6, Pattern::ColorbarGray},
    {Qt::Key_F7, Pattern::ColorbarRed},
    {Qt::Key_F8, Pattern::Saw},
    {Qt::Key_F9, Pattern::BwBar},
}};

// The classic patterns in the order of their keys, the Sweep, the panel tests 101 to 122, then
// the tests that move, and the broadcast bars.
constexpr std::array<std::int32_t, 37> kCycle = [] {
    std::array<std::int32_t, 37> cycle{
        Pattern::Grid,         Pattern::GridCircle,  Pattern::Testcard, Pattern::Colorbar75, Pattern::Colorbar100,
        Pattern::ColorbarGray, Pattern::ColorbarRed, Pattern::Saw,      Pattern::BwBar,      Pattern::Sweep};
    for (std::int32_t i = 0; i < 22; ++i)
        cycle[10 + i] = 101 + i;
    cycle[32] = 131;
    cycle[33] = 132;
    cycle[34] = 141;
    cycle[35] = 142;
    cycle[36] = 143;
    return cycle;
}();

// The letters of a US keyboard by key code: the Linux input code plus 8, as X11 and Wayland
// number keys.
constexpr std::array<int, 26> kUsLetterCodes = {
    38, 56, 54, 40, 26, 41, 42, 43, 31, 44, 45, 46, 58, // A to M
    57, 32, 33, 24, 27, 39, 28, 30, 55, 25, 53, 29, 52, // N to Z
};

// Keys that type text in some script; below 0x100 that script is Latin.
bool TypesText(int key) { return key > 0 && key < Qt::Key_Escape; }

int UsLetterAt(quint32 keyCode)
{
    for (std::size_t i = 0; i < kUsLetterCodes.size(); ++i)
        if (static_cast<quint32>(kUsLetterCodes[i]) == keyCode)
            return Qt::Key_A + static_cast<int>(i);
    return 0;
}

}  // namespace

QList<int> PlatformPossibleKeys(const QKeyEvent& event)
{
    // Qt's shortcut matching knows the keyboard's layouts on X11 and Wayland alike; it asks only
    // for reading.
    return QKeyMapper::possibleKeys(const_cast<QKeyEvent*>(&event));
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
    const int count = static_cast<int>(kCycle.size());
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (kCycle[i] == settings.pattern)
            at = i;
    const int step = forward ? 1 : count - 1;
    int next = at < 0 ? (forward ? 0 : count - 1) : (at + step) % count;
    // The Saw needs more than 256 colours to show its 256 levels.
    if (kCycle[next] == Pattern::Saw && settings.lowColour)
        next = (next + step) % count;
    return kCycle[next];
}

KeyResult ApplyKey(DisplaySettings& settings, int key, bool autoRepeat)
{
    for (const PatternKey& entry : kPatternKeys) {
        if (entry.key != key)
            continue;
        // The Saw needs more than 256 colours to show its 256 levels.
        if (entry.pattern == Pattern::Saw && settings.lowColour)
            return KeyResult::Ignored;
        settings.pattern = entry.pattern;
        return KeyResult::Changed;
    }
    switch (key) {
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        // A held key would flicker the screen through the solid fields.
        if (autoRepeat)
            return KeyResult::Ignored;
        settings.pattern = NextInCycle(settings, key == Qt::Key_PageDown);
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

bool IsSystemKey(int key, bool altHeld) { return altHeld || key == Qt::Key_Alt || key == Qt::Key_AltGr || key == Qt::Key_F10; }
