/*
 * Turns key presses into changes of the choices that belong to the test pattern on screen.
 * ApplyTestKey picks a handler by settings.pattern; the handler edits the TestChoices in place and
 * answers Changed, or answers AskColour and leaves them as they are. An empty optional means the
 * key was not taken and nothing was altered.
 */
#include "surfaces/test_keys.h"

#include <algorithm>

namespace {

// The sum is made in int and clamped before it is narrowed, so it cannot wrap: 250 + 16 gives 255,
// and 5 - 16 gives 0.
std::uint8_t Nudged(std::uint8_t level, int by) { return static_cast<std::uint8_t>(std::clamp(level + by, 0, 255)); }

// Each channel stops at 0 and 255 on its own, so a nudge of all three may change the colour's hue.
void NudgeColour(TestChoices& choices, int by)
{
    Colour& colour = choices.customColour;
    const ColourChannels selected = choices.selected;
    if (selected == ColourChannels::Red || selected == ColourChannels::All)
        colour.red = Nudged(colour.red, by);
    if (selected == ColourChannels::Green || selected == ColourChannels::All)
        colour.green = Nudged(colour.green, by);
    if (selected == ColourChannels::Blue || selected == ColourChannels::All)
        colour.blue = Nudged(colour.blue, by);
}

// Right: red, green, blue, all, red; Left the other way.
ColourChannels NextSelection(ColourChannels selected, bool forward)
{
    // Relies on the four selections being numbered 0 to 3 in the order of the cycle. Going back
    // adds 3 instead of subtracting 1, which keeps the remainder from being negative: from 0, (0 +
    // 3) % 4 is 3.
    const int at = static_cast<int>(selected);
    return static_cast<ColourChannels>((at + (forward ? 1 : 3)) % 4);
}

std::optional<KeyResult> CustomColourKey(TestChoices& choices, int key, Qt::KeyboardModifiers modifiers)
{
    // Matters to Up and Down alone; the other keys ignore Shift.
    const int step = modifiers.testFlag(Qt::ShiftModifier) ? 16 : 1;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        NudgeColour(choices, key == Qt::Key_Up ? step : -step);
        return KeyResult::Changed;
    case Qt::Key_Left:
    case Qt::Key_Right:
        choices.selected = NextSelection(choices.selected, key == Qt::Key_Right);
        return KeyResult::Changed;
    case Qt::Key_Space:
        choices.colourInWindow = !choices.colourInWindow;
        return KeyResult::Changed;
    // Qt reports the main key as Return and the keypad's as Enter.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyResult::AskColour;
    default:
        return std::nullopt;
    }
}

std::optional<KeyResult> WhiteWindowKey(TestChoices& choices, int key)
{
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return std::nullopt;
    choices.windowPercent = StepInList(kWindowPercents, choices.windowPercent, key == Qt::Key_Up ? 1 : -1);
    return KeyResult::Changed;
}

std::optional<KeyResult> MotionBarsKey(TestChoices& choices, int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        choices.motionSpeed = StepInList(kMotionSpeeds, choices.motionSpeed, key == Qt::Key_Up ? 1 : -1);
        return KeyResult::Changed;
    case Qt::Key_Left:
    case Qt::Key_Right:
        choices.motionBackground =
            StepInList(kMotionBackgrounds, choices.motionBackground, key == Qt::Key_Right ? 1 : -1);
        return KeyResult::Changed;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<KeyResult> ApplyTestKey(DisplaySettings& settings, int key, Qt::KeyboardModifiers modifiers)
{
    switch (settings.pattern) {
    case Pattern::CustomColour:
        return CustomColourKey(settings.choices, key, modifiers);
    case Pattern::WhiteWindow:
        return WhiteWindowKey(settings.choices, key);
    case Pattern::MotionBars:
        return MotionBarsKey(settings.choices, key);
    default:
        return std::nullopt;
    }
}
