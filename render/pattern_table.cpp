/*
 * Answers lookups by scanning the compile-time table from the front, by number or by exact,
 * case-sensitive name.
 */
#include "render/pattern_table.h"

#include <charconv>

std::span<const PatternInfo> AllPatterns() { return kPatternTable; }

const PatternInfo* FindPattern(std::int32_t number)
{
    for (const PatternInfo& entry : kPatternTable)
        if (entry.number == number)
            return &entry;
    return nullptr;
}

std::optional<std::int32_t> ParsePatternArgument(std::string_view text)
{
    for (const PatternInfo& entry : kPatternTable)
        if (entry.name == text)
            return entry.number;
    std::int32_t value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing "12x" yields 12 but stops at the x, so the end check rejects it; "+5" and overflow
    // report errors, "-5" passes.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}
