#include "surfaces/key_table.h"

#include <Qt>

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

}  // namespace

KeyResult ApplyKey(DisplaySettings& settings, int key)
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
