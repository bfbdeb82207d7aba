#include "surfaces/key_table.h"

#include <QKeyEvent>
#include <QtGui/private/qxkbcommon_p.h>

#include <vector>

#include <gtest/gtest.h>

#include <xkbcommon/xkbcommon.h>

#include <memory>

namespace {

struct PatternKeyCase {
    int key;
    std::int32_t pattern;
};

TEST(KeyTable, FunctionKeysSelectTheirPatterns)
{
    const PatternKeyCase cases[] = {
        {Qt::Key_F1, 2},  {Qt::Key_F2, 5}, {Qt::Key_F3, 1}, {Qt::Key_F4, 3}, {Qt::Key_F5, 11},
        {Qt::Key_F6, 10}, {Qt::Key_F7, 4}, {Qt::Key_F8, 6}, {Qt::Key_F9, 9},
    };
    for (const auto& c : cases) {
        DisplaySettings settings;
        settings.pattern = 8;
        EXPECT_EQ(ApplyKey(settings, c.key), KeyResult::Changed) << c.key;
        EXPECT_EQ(settings.pattern, c.pattern) << c.key;
    }
}

TEST(KeyTable, ChoosingTheCurrentPatternStillAsksForARepaint)
{
    DisplaySettings settings;
    settings.pattern = 2;
    EXPECT_EQ(ApplyKey(settings, Qt::Key_F1), KeyResult::Changed);
    EXPECT_EQ(settings.pattern, 2);
}

TEST(KeyTable, F8IsIgnoredUnderLowColour)
{
    DisplaySettings settings;
    settings.lowColour = true;
    EXPECT_EQ(ApplyKey(settings, Qt::Key_F8), KeyResult::Ignored);
    EXPECT_EQ(settings.pattern, 1);
}

TEST(KeyTable, LettersToggleAndToggleBack)
{
    DisplaySettings settings;
    ApplyKey(settings, Qt::Key_R);
    ApplyKey(settings, Qt::Key_G);
    ApplyKey(settings, Qt::Key_B);
    ApplyKey(settings, Qt::Key_T);
    ApplyKey(settings, Qt::Key_L);
    EXPECT_EQ(settings.redMask, 0);
    EXPECT_EQ(settings.greenMask, 0);
    EXPECT_EQ(settings.blueMask, 0);
    EXPECT_FALSE(settings.textOn);
    EXPECT_TRUE(settings.thickLines);
    ApplyKey(settings, Qt::Key_R);
    ApplyKey(settings, Qt::Key_A); // A toggles the texts like T
    EXPECT_EQ(settings.redMask, 255);
    EXPECT_TRUE(settings.textOn);
}

TEST(KeyTable, FAsksForFullScreenAndOtherKeysAreNotInTheTable)
{
    DisplaySettings settings;
    const DisplaySettings before = settings;
    EXPECT_EQ(ApplyKey(settings, Qt::Key_F), KeyResult::FullScreen);
    for (int key : {Qt::Key_Escape, Qt::Key_Space, Qt::Key_Shift, Qt::Key_Control, Qt::Key_Left, Qt::Key_5,
                    Qt::Key_Return, Qt::Key_F11, Qt::Key_Q})
        EXPECT_EQ(ApplyKey(settings, key), KeyResult::NotInTable) << key;
    EXPECT_EQ(settings, before);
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
    cycle.push_back(132);
    cycle.insert(cycle.end(), {141, 142, 143});
    DisplaySettings settings;
    settings.pattern = 143;
    EXPECT_EQ(Walk(settings, Qt::Key_PageDown, 43), cycle);
    EXPECT_EQ(ApplyKey(settings, Qt::Key_PageDown), KeyResult::Changed);
    EXPECT_EQ(settings.pattern, 2);

    settings.pattern = 2;
    std::vector<std::int32_t> back(cycle.rbegin(), cycle.rend());
    EXPECT_EQ(Walk(settings, Qt::Key_PageUp, 43), back);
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
        {132, false, Qt::Key_PageDown, 141},
        {141, false, Qt::Key_PageUp, 132},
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
