#include "surfaces/key_table.h"

#include <QKeyEvent>
#include <QtGui/private/qxkbcommon_p.h>

#include <vector>

#include <gtest/gtest.h>

#include <xkbcommon/xkbcommon.h>

#include <memory>

namespace {

TEST(KeyTable, FAsksForFullScreenAndOtherKeysAreNotInTheTable)
{
    DisplaySettings settings;
    const DisplaySettings before = settings;
    EXPECT_EQ(ApplyKey(settings, Qt::Key_F), KeyResult::FullScreen);
    for (int key :
         {Qt::Key_Escape, Qt::Key_Space, Qt::Key_Left, Qt::Key_Up, Qt::Key_5, Qt::Key_Return, Qt::Key_F11, Qt::Key_Q})
        EXPECT_EQ(ApplyKey(settings, key), KeyResult::NotInTable) << key;
    EXPECT_EQ(settings, before);
}

// A modifier pressed alone, as the first key of a shortcut, must never close full screen.
TEST(KeyTable, ModifierKeysAloneDoNothing)
{
    for (std::int32_t pattern : {Pattern::Testcard, Pattern::CustomColour, Pattern::WhiteWindow, Pattern::MotionBars}) {
        DisplaySettings settings;
        settings.pattern = pattern;
        const DisplaySettings before = settings;
        for (int key : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_AltGr, Qt::Key_Meta, Qt::Key_Super_L,
                        Qt::Key_Super_R})
            EXPECT_EQ(ApplyKey(settings, key, false, Qt::ShiftModifier), KeyResult::Ignored) << pattern << " " << key;
        EXPECT_EQ(settings, before);
    }
}

// The keys of the tests a user steers, from one state: what each key makes of it, and that every
// key of the shared table keeps its meaning there.
TEST(KeyTable, TestsWithKeysOfTheirOwn)
{
    struct Case {
        std::int32_t pattern;
        int key;
        Qt::KeyboardModifiers modifiers;
        KeyResult result;
        void (*expect)(TestChoices&); // turns the starting choices into the expected ones
    };
    constexpr auto shift = Qt::ShiftModifier;
    constexpr auto none = Qt::NoModifier;
    const Case cases[] = {
        // Custom colour from (250, 5, 128), all channels selected.
        {Pattern::CustomColour, Qt::Key_Up, none, KeyResult::Changed,
         [](TestChoices& c) { c.customColour = RGB(251, 6, 129); }},
        {Pattern::CustomColour, Qt::Key_Down, none, KeyResult::Changed,
         [](TestChoices& c) { c.customColour = RGB(249, 4, 127); }},
        // Each channel stops at its end on its own.
        {Pattern::CustomColour, Qt::Key_Up, shift, KeyResult::Changed,
         [](TestChoices& c) { c.customColour = RGB(255, 21, 144); }},
        {Pattern::CustomColour, Qt::Key_Down, shift, KeyResult::Changed,
         [](TestChoices& c) { c.customColour = RGB(234, 0, 112); }},
        {Pattern::CustomColour, Qt::Key_Right, none, KeyResult::Changed,
         [](TestChoices& c) { c.selected = ColourChannels::Red; }},
        {Pattern::CustomColour, Qt::Key_Left, none, KeyResult::Changed,
         [](TestChoices& c) { c.selected = ColourChannels::Blue; }},
        {Pattern::CustomColour, Qt::Key_Space, none, KeyResult::Changed,
         [](TestChoices& c) { c.colourInWindow = true; }},
        {Pattern::CustomColour, Qt::Key_Return, none, KeyResult::AskColour, [](TestChoices&) {}},
        {Pattern::CustomColour, Qt::Key_Enter, none, KeyResult::AskColour, [](TestChoices&) {}},
        // White window from 10 %.
        {Pattern::WhiteWindow, Qt::Key_Up, none, KeyResult::Changed, [](TestChoices& c) { c.windowPercent = 18; }},
        {Pattern::WhiteWindow, Qt::Key_Down, none, KeyResult::Changed, [](TestChoices& c) { c.windowPercent = 5; }},
        {Pattern::WhiteWindow, Qt::Key_Left, none, KeyResult::NotInTable, [](TestChoices&) {}},
        {Pattern::WhiteWindow, Qt::Key_Space, none, KeyResult::NotInTable, [](TestChoices&) {}},
        {Pattern::WhiteWindow, Qt::Key_Return, none, KeyResult::NotInTable, [](TestChoices&) {}},
        // Motion bars from speed 4 on 64.
        {Pattern::MotionBars, Qt::Key_Up, none, KeyResult::Changed, [](TestChoices& c) { c.motionSpeed = 6; }},
        {Pattern::MotionBars, Qt::Key_Down, none, KeyResult::Changed, [](TestChoices& c) { c.motionSpeed = 3; }},
        {Pattern::MotionBars, Qt::Key_Right, none, KeyResult::Changed,
         [](TestChoices& c) { c.motionBackground = 128; }},
        {Pattern::MotionBars, Qt::Key_Left, none, KeyResult::Changed, [](TestChoices& c) { c.motionBackground = 0; }},
        {Pattern::MotionBars, Qt::Key_Space, none, KeyResult::NotInTable, [](TestChoices&) {}},
        // Other tests leave the arrows to the table, which has none.
        {Pattern::Testcard, Qt::Key_Up, none, KeyResult::NotInTable, [](TestChoices&) {}},
        {Pattern::Grey50, Qt::Key_Space, none, KeyResult::NotInTable, [](TestChoices&) {}},
    };
    for (const Case& c : cases) {
        DisplaySettings settings;
        settings.pattern = c.pattern;
        settings.choices.customColour = RGB(250, 5, 128);
        DisplaySettings expected = settings;
        c.expect(expected.choices);
        EXPECT_EQ(ApplyKey(settings, c.key, false, c.modifiers), c.result) << c.pattern << " key " << c.key;
        EXPECT_EQ(settings, expected) << c.pattern << " key " << c.key;
    }
    // The shared keys keep their meaning in every test with keys of its own.
    for (std::int32_t pattern : {Pattern::CustomColour, Pattern::WhiteWindow, Pattern::MotionBars}) {
        DisplaySettings settings;
        settings.pattern = pattern;
        EXPECT_EQ(ApplyKey(settings, Qt::Key_R), KeyResult::Changed);
        EXPECT_EQ(settings.redMask, 0);
        EXPECT_EQ(ApplyKey(settings, Qt::Key_F), KeyResult::FullScreen);
        EXPECT_EQ(ApplyKey(settings, Qt::Key_Escape), KeyResult::NotInTable);
        EXPECT_EQ(ApplyKey(settings, Qt::Key_F1), KeyResult::Changed);
        EXPECT_EQ(settings.pattern, Pattern::Grid);
    }
}

TEST(KeyTable, SteeredValuesStopAtTheirEndsAndTheSelectionGoesRound)
{
    DisplaySettings settings;
    settings.pattern = Pattern::WhiteWindow;
    for (int i = 0; i < 10; ++i)
        ApplyKey(settings, Qt::Key_Up);
    EXPECT_EQ(settings.choices.windowPercent, 100);
    for (int i = 0; i < 10; ++i)
        ApplyKey(settings, Qt::Key_Down);
    EXPECT_EQ(settings.choices.windowPercent, 1);

    settings.pattern = Pattern::MotionBars;
    for (int i = 0; i < 12; ++i)
        ApplyKey(settings, Qt::Key_Up);
    EXPECT_EQ(settings.choices.motionSpeed, 32);
    for (int i = 0; i < 5; ++i)
        ApplyKey(settings, Qt::Key_Right);
    EXPECT_EQ(settings.choices.motionBackground, 192);

    // Right: red, green, blue, all, red; only the selected channel moves.
    settings.pattern = Pattern::CustomColour;
    const ColourChannels order[] = {ColourChannels::Red, ColourChannels::Green, ColourChannels::Blue,
                                    ColourChannels::All, ColourChannels::Red};
    for (ColourChannels expected : order) {
        ApplyKey(settings, Qt::Key_Right);
        EXPECT_EQ(settings.choices.selected, expected);
    }
    ApplyKey(settings, Qt::Key_Right); // green
    ApplyKey(settings, Qt::Key_Up, false, Qt::ShiftModifier);
    EXPECT_EQ(settings.choices.customColour, RGB(128, 144, 128));
    // Another pattern and back: all three again.
    ApplyKey(settings, Qt::Key_PageDown);
    ApplyKey(settings, Qt::Key_PageUp);
    EXPECT_EQ(settings.pattern, Pattern::CustomColour);
    EXPECT_EQ(settings.choices.selected, ColourChannels::All);
}

TEST(KeyTable, AltAndF10BelongToThePlatform)
{
    EXPECT_TRUE(IsSystemKey(Qt::Key_R, true));
    EXPECT_TRUE(IsSystemKey(Qt::Key_Alt, false));
    EXPECT_TRUE(IsSystemKey(Qt::Key_F10, false));
    EXPECT_FALSE(IsSystemKey(Qt::Key_R, false));
    EXPECT_FALSE(IsSystemKey(Qt::Key_Escape, false));
}

} // namespace

namespace {

std::vector<std::int32_t> Walk(DisplaySettings& settings, int key, int steps)
{
    std::vector<std::int32_t> seen;
    for (int i = 0; i < steps; ++i) {
        EXPECT_EQ(ApplyKey(settings, key), KeyResult::Changed);
        seen.push_back(settings.pattern);
    }
    return seen;
}

TEST(KeyTable, PageKeysStepThroughEveryPatternAndRoundAgain)
{
    std::vector<std::int32_t> cycle = {2, 5, 1, 3, 11, 10, 4, 6, 9, 7};
    for (std::int32_t n = 101; n <= 128; ++n)
        cycle.push_back(n);
    cycle.push_back(131);
    cycle.insert(cycle.end(), {132, 133, 134});
    cycle.insert(cycle.end(), {141, 142, 143});
    DisplaySettings settings;
    settings.pattern = 143;
    EXPECT_EQ(Walk(settings, Qt::Key_PageDown, static_cast<int>(cycle.size())), cycle);
    EXPECT_EQ(ApplyKey(settings, Qt::Key_PageDown), KeyResult::Changed);
    EXPECT_EQ(settings.pattern, 2);

    settings.pattern = 2;
    std::vector<std::int32_t> back(cycle.rbegin(), cycle.rend());
    EXPECT_EQ(Walk(settings, Qt::Key_PageUp, static_cast<int>(back.size())), back);
}

TEST(KeyTable, PageKeysSkipTheSawUnderLowColourAndEnterTheCycleFromOutside)
{
    struct Case {
        std::int32_t from;
        bool lowColour;
        int key;
        std::int32_t to;
    };
    const Case cases[] = {
        {4, true, Qt::Key_PageDown, 9},
        {9, true, Qt::Key_PageUp, 4},
        {4, false, Qt::Key_PageDown, 6},
        {8, false, Qt::Key_PageDown, 2},
        {8, false, Qt::Key_PageUp, 143},
        {0, false, Qt::Key_PageDown, 2},
        {-3, false, Qt::Key_PageUp, 143},
        {100, false, Qt::Key_PageDown, 2},
        {129, false, Qt::Key_PageUp, 143},
        {130, false, Qt::Key_PageDown, 2},
        {122, false, Qt::Key_PageDown, 123},
        {123, false, Qt::Key_PageDown, 124},
        {128, false, Qt::Key_PageDown, 131},
        {131, false, Qt::Key_PageUp, 128},
        {132, false, Qt::Key_PageDown, 133},
        {134, false, Qt::Key_PageDown, 141},
        {141, false, Qt::Key_PageUp, 134},
        {144, false, Qt::Key_PageUp, 143},
        {6, true, Qt::Key_PageDown, 9}, // a settings file may hold the Saw under low colour
        // ten-bit levels mean nothing on a palette display either
        {122, true, Qt::Key_PageDown, 124},
        {124, true, Qt::Key_PageUp, 122},
    };
    for (const Case& c : cases) {
        DisplaySettings settings;
        settings.pattern = c.from;
        settings.lowColour = c.lowColour;
        EXPECT_EQ(ApplyKey(settings, c.key), KeyResult::Changed) << c.from;
        EXPECT_EQ(settings.pattern, c.to) << "from " << c.from << (c.lowColour ? " under low colour" : "");
    }
}

TEST(KeyTable, AHeldPageKeyActsOnlyOnItsFirstPress)
{
    DisplaySettings settings;
    EXPECT_EQ(ApplyKey(settings, Qt::Key_PageDown, true), KeyResult::Ignored);
    EXPECT_EQ(ApplyKey(settings, Qt::Key_PageUp, true), KeyResult::Ignored);
    EXPECT_EQ(settings.pattern, 1);
    // Other keys keep acting on every repeat.
    EXPECT_EQ(ApplyKey(settings, Qt::Key_R, true), KeyResult::Changed);
}

// A keyboard with the given layouts, one of them active, as X11 and Wayland describe it; key
// events come out of it as the platform makes them, and the other layouts are looked up the way
// Qt's shortcut matching does.
class Keyboard {
public:
    Keyboard(const char* layouts, xkb_layout_index_t active)
    {
        const xkb_rule_names names{"evdev", "pc105", layouts, "", ""};
        keymap_.reset(xkb_keymap_new_from_names(context_.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
        if (keymap_)
            state_.reset(xkb_state_new(keymap_.get()));
        active_ = active;
    }

    bool Valid() const { return state_ != nullptr; }

    QKeyEvent Press(xkb_keycode_t code, bool shift = false)
    {
        const xkb_mod_mask_t mods = shift ? 1u << xkb_keymap_mod_get_index(keymap_.get(), XKB_MOD_NAME_SHIFT) : 0;
        xkb_state_update_mask(state_.get(), mods, 0, 0, 0, 0, active_);
        const xkb_keysym_t sym = xkb_state_key_get_one_sym(state_.get(), code);
        const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;
        return QKeyEvent(QEvent::KeyPress, QXkbCommon::keysymToQtKey(sym, modifiers), modifiers, code, sym, mods,
                         QXkbCommon::lookupString(state_.get(), code));
    }

    PossibleKeys Lookup()
    {
        return [this](const QKeyEvent& event) { return QXkbCommon::possibleKeys(state_.get(), &event); };
    }

private:
    std::unique_ptr<xkb_context, decltype(&xkb_context_unref)> context_{xkb_context_new(XKB_CONTEXT_NO_FLAGS),
                                                                        &xkb_context_unref};
    std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)> keymap_{nullptr, &xkb_keymap_unref};
    std::unique_ptr<xkb_state, decltype(&xkb_state_unref)> state_{nullptr, &xkb_state_unref};
    xkb_layout_index_t active_ = 0;
};

struct LayoutCase {
    const char* layouts;
    xkb_layout_index_t active;
    xkb_keycode_t code; // the key's place: the Linux input code plus 8
    bool shift;
    int expected;
};

TEST(KeyTable, LettersActByTheirKeyUnderEveryLayout)
{
    const LayoutCase cases[] = {
        // Cyrillic: the letter the same key types in the first Latin layout.
        {"us,ru", 1, 27, false, Qt::Key_R},
        {"us,ru", 1, 42, false, Qt::Key_G},
        {"us,ru", 1, 56, false, Qt::Key_B},
        {"us,ru", 1, 38, false, Qt::Key_A},
        {"us,ru", 1, 28, false, Qt::Key_T},
        {"us,ru", 1, 46, false, Qt::Key_L},
        {"us,ru", 1, 41, false, Qt::Key_F},
        {"ru,us", 0, 27, true, Qt::Key_R},
        // Greek.
        {"gr,us", 0, 27, false, Qt::Key_R},
        // The first Latin layout decides, even where it differs from a US keyboard.
        {"ru,fr", 0, 38, false, Qt::Key_Q},
        // No Latin layout at all: the letter at the key's place on a US keyboard.
        {"ru", 0, 27, false, Qt::Key_R},
        {"ru", 0, 56, false, Qt::Key_B},
        // A Latin layout keeps the letters it types.
        {"fr", 0, 24, false, Qt::Key_A},
        {"fr", 0, 38, false, Qt::Key_Q},
        // Keys that are no letter in the Latin layout stay what they are.
        {"ru,us", 0, 34, false, Qt::Key_BracketLeft},
        {"us,ru", 1, 67, false, Qt::Key_F1},
        {"ru", 0, 9, false, Qt::Key_Escape},
        {"ru", 0, 10, false, Qt::Key_1},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layouts << " (layout " << c.active << "), key " << c.code
                                        << (c.shift ? " with Shift" : ""));
        Keyboard keyboard(c.layouts, c.active);
        ASSERT_TRUE(keyboard.Valid());
        const QKeyEvent event = keyboard.Press(c.code, c.shift);
        EXPECT_EQ(LatinKeyFor(event, keyboard.Lookup()), c.expected);
    }
}

} // namespace
