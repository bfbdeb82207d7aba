#include "render/pattern_catalogue.h"

#include <array>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr PatternInfo Row(std::int32_t number, PatternGroup group, std::int32_t menuAfter = 0)
{
    return {.number = number,
            .name = "name",
            .title = "Title",
            .family = PatternFamily::Panel,
            .drawPanel = DrawSolidField,
            .hint = "hint",
            .group = group,
            .prompt = "prompt",
            .menuAfter = menuAfter};
}

std::vector<std::size_t> MenuOrder(std::span<const PatternInfo> table, PatternGroup group)
{
    std::vector<std::size_t> order(table.size() + 1, 99); // one spare: nothing may be written there
    order.resize(MenuOrderOf(table, group, order));
    return order;
}

// A row that follows another comes right behind it, also behind one that was moved itself; one
// whose predecessor is not in the menu comes last; other groups are left out.
TEST(PatternCatalogue, MenuOrderMovesRowsBehindTheOnesTheyFollow)
{
    constexpr std::array table = {
        Row(10, PatternGroup::Tests),      Row(11, PatternGroup::Tests),     Row(12, PatternGroup::Tests, 10),
        Row(13, PatternGroup::Uniformity), Row(14, PatternGroup::Tests, 99), Row(15, PatternGroup::Tests, 12),
        Row(16, PatternGroup::Tests),
    };
    EXPECT_EQ(MenuOrder(table, PatternGroup::Tests), (std::vector<std::size_t>{0, 2, 5, 1, 6, 4}));
    EXPECT_EQ(MenuOrder(table, PatternGroup::Uniformity), (std::vector<std::size_t>{3}));
    EXPECT_TRUE(MenuOrder(table, PatternGroup::Motion).empty());
}

// The catalogue's own groups list every row of theirs once.
TEST(PatternCatalogue, EveryRowOfAGroupIsInItsMenuOnce)
{
    std::vector<int> seen(kPatternTable.size(), 0);
    for (PatternGroup group : {PatternGroup::SolidColour, PatternGroup::Uniformity, PatternGroup::Tests,
                               PatternGroup::Motion, PatternGroup::Broadcast}) {
        const std::vector<std::size_t> order = MenuOrder(kPatternTable, group);
        EXPECT_EQ(order.size(), GroupSize(group));
        for (std::size_t row : order) {
            ASSERT_LT(row, kPatternTable.size());
            EXPECT_EQ(kPatternTable[row].group, group) << kPatternTable[row].number;
            ++seen[row];
        }
    }
    for (std::size_t row = 0; row < kPatternTable.size(); ++row)
        EXPECT_EQ(seen[row], kPatternTable[row].group == PatternGroup::None ? 0 : 1) << kPatternTable[row].number;
}

} // namespace
