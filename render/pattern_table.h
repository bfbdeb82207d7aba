#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// Every pattern the program can draw: its number (the `pattern` field of the settings), the name
// the command line accepts and the title the menus show (without "&"). One table serves calvorin,
// calvorin-render, the menus and the benchmark, so a name means the same pattern everywhere.
struct PatternInfo {
    std::int32_t number;
    std::string_view name;
    std::string_view title;
};

// The table in number order.
std::span<const PatternInfo> AllPatterns();

// The entry for a pattern number, or nullptr for a number that draws nothing.
const PatternInfo* FindPattern(std::int32_t number);

// A name from the table, or a whole number in decimal; nullopt for anything else. A number need
// not be in the table: like the settings file, the command line may ask for one that draws nothing.
std::optional<std::int32_t> ParsePatternArgument(std::string_view text);
