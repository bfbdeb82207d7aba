#include "surfaces/key_table.h"

#include <Qt>

#include <gtest/gtest.h>

namespace {

struct PatternKeyCase {
    int key;
    std::int32_t pattern;
};

TEST(KeyTable, FunctionKeysSelectTheirPatterns)
{
    const PatternKeyCase cases[] = {
        {Qt::Key_F1, 2}, {Qt::Key_F2, 5}, {Qt::Key_F3, 1}, {Qt::Key_F4, 3},  {Qt::Key_F5, 11},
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
    ApplyKey(settings, Qt::Key_A);  // A toggles the texts like T
    EXPECT_EQ(settings.redMask, 255);
    EXPECT_TRUE(settings.textOn);
}

TEST(KeyTable, FAsksForFullScreenAndOtherKeysAreNotInTheTable)
{
    DisplaySettings settings;
    const DisplaySettings before = settings;
    EXPECT_EQ(ApplyKey(settings, Qt::Key_F), KeyResult::FullScreen);
    for (int key : {Qt::Key_Escape, Qt::Key_Space, Qt::Key_Shift, Qt::Key_Control, Qt::Key_Left, Qt::Key_5, Qt::Key_Return,
                    Qt::Key_F11, Qt::Key_Q})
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

}  // namespace
