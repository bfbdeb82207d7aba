#include "surfaces/key_table.h"

#include <Qt>

#include <vector>

#include <gtest/gtest.h>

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
    for (std::int32_t n = 101; n <= 122; ++n)
        cycle.push_back(n);
    cycle.push_back(131);
    cycle.push_back(132);
    DisplaySettings settings;
    settings.pattern = 132;
    EXPECT_EQ(Walk(settings, Qt::Key_PageDown, 34), cycle);
    EXPECT_EQ(ApplyKey(settings, Qt::Key_PageDown), KeyResult::Changed);
    EXPECT_EQ(settings.pattern, 2);

    settings.pattern = 2;
    std::vector<std::int32_t> back(cycle.rbegin(), cycle.rend());
    EXPECT_EQ(Walk(settings, Qt::Key_PageUp, 34), back);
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
        {4, true, Qt::Key_PageDown, 9},   {9, true, Qt::Key_PageUp, 4},      {4, false, Qt::Key_PageDown, 6},
        {8, false, Qt::Key_PageDown, 2},  {8, false, Qt::Key_PageUp, 132},   {0, false, Qt::Key_PageDown, 2},
        {-3, false, Qt::Key_PageUp, 132}, {100, false, Qt::Key_PageDown, 2}, {123, false, Qt::Key_PageUp, 132},
        {130, false, Qt::Key_PageDown, 2}, {122, false, Qt::Key_PageDown, 131}, {131, false, Qt::Key_PageUp, 122},
        {6, true, Qt::Key_PageDown, 9}, // a settings file may hold the Saw under low colour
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

} // namespace
