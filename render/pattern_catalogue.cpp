/*
 * Answers run-time questions about patterns by scanning the compile-time table from its first row.
 * The yes-or-no queries share one lookup, whose null result for an unknown number becomes false.
 * The paging order is worked out during compilation, so stepping through it needs no sorting.
 */
#include "render/pattern_catalogue.h"

#include "render/whole_number.h"

#include <limits>

namespace {

// Must count by the same inCycle test as the filling passes below, or the array would overflow or
// end in zeros.
constexpr std::size_t CycleSize()
{
    std::size_t count = 0;
    for (const PatternInfo& row : kPatternTable)
        count += row.inCycle ? 1 : 0;
    return count;
}

// Begins 2, 5, 1, 3 (F1 to F4) and, after F9's 9, goes on with 7, 101.
constexpr std::array<std::int32_t, CycleSize()> kCycle = [] {
    std::array<std::int32_t, CycleSize()> cycle{};
    std::size_t count = 0;
    for (int key = 1; key <= 9; ++key)
        for (const PatternInfo& row : kPatternTable)
            if (row.inCycle && row.functionKey == key)
                cycle[count++] = row.number;
    // Keyless rows keep table order, which a static_assert holds ascending.
    for (const PatternInfo& row : kPatternTable)
        if (row.inCycle && row.functionKey == 0)
            cycle[count++] = row.number;
    return cycle;
}();

} // namespace

std::span<const PatternInfo> AllPatterns() { return kPatternTable; }

const PatternInfo* FindPattern(std::int32_t number) { return FindPatternRow(number); }

bool IsClassicPattern(std::int32_t number)
{
    const PatternInfo* row = FindPatternRow(number);
    return row && row->family == PatternFamily::Classic;
}

bool IsMotionTest(std::int32_t number)
{
    const PatternInfo* row = FindPatternRow(number);
    return row && row->family == PatternFamily::Motion;
}

bool NeedsHighColour(std::int32_t number)
{
    const PatternInfo* row = FindPatternRow(number);
    return row && row->needsHighColour;
}

bool HasTenBitForm(std::int32_t number)
{
    const PatternInfo* row = FindPatternRow(number);
    return row && row->tenBit;
}

std::span<const std::int32_t> PageCycle() { return kCycle; }

std::optional<std::int32_t> PatternForFunctionKey(int key)
{
    // Zero marks a row without a key; unguarded, key 0 would return 7, the first such row.
    for (const PatternInfo& row : kPatternTable)
        if (key != 0 && row.functionKey == key)
            return row.number;
    return std::nullopt;
}

std::optional<std::int32_t> ParsePatternArgument(std::string_view text)
{
    // Names must match exactly, case included.
    for (const PatternInfo& entry : kPatternTable)
        if (entry.name == text)
            return entry.number;
    constexpr WholeNumberRange kNumbers{std::numeric_limits<std::int32_t>::min(),
                                        std::numeric_limits<std::int32_t>::max()};
    const auto number = kNumbers.Parse(text);
    if (!number)
        return std::nullopt;
    return static_cast<std::int32_t>(*number);
}
