#include "render/pattern_table.h"

#include <array>
#include <charconv>

namespace {

constexpr std::array kPatterns = {
    PatternInfo{1, "testcard", "Testcard"},
    PatternInfo{2, "grid", "Grid"},
    PatternInfo{3, "colorbar75", "Colorbar 75%"},
    PatternInfo{4, "colorbar-red", "Colorbar + red 75%"},
    PatternInfo{5, "grid-circle", "Grid + circle"},
    PatternInfo{6, "saw", "Saw"},
    PatternInfo{7, "sweep", "Sweep"},
    PatternInfo{9, "bw-bar", "B&W Bar"},
    PatternInfo{10, "colorbar-gray", "Colorbar + gray 75%"},
    PatternInfo{11, "colorbar100", "Colorbar 100%"},
};

}  // namespace

std::span<const PatternInfo> AllPatterns()
{
    return kPatterns;
}

const PatternInfo* FindPattern(std::int32_t number)
{
    for (const PatternInfo& entry : kPatterns)
        if (entry.number == number)
            return &entry;
    return nullptr;
}

std::optional<std::int32_t> ParsePatternArgument(std::string_view text)
{
    for (const PatternInfo& entry : kPatterns)
        if (entry.name == text)
            return entry.number;
    std::int32_t value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}
