#pragma once

#include <array>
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
inline constexpr std::array kPatternTable = {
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
    // The panel tests, drawn in the monitor's own pixels.
    PatternInfo{101, "white", "White"},
    PatternInfo{102, "black", "Black"},
    PatternInfo{103, "red", "Red"},
    PatternInfo{104, "green", "Green"},
    PatternInfo{105, "blue", "Blue"},
    PatternInfo{106, "cyan", "Cyan"},
    PatternInfo{107, "magenta", "Magenta"},
    PatternInfo{108, "yellow", "Yellow"},
    PatternInfo{109, "grey-5", "Grey 5%"},
    PatternInfo{110, "grey-10", "Grey 10%"},
    PatternInfo{111, "grey-25", "Grey 25%"},
    PatternInfo{112, "grey-50", "Grey 50%"},
    PatternInfo{113, "grey-75", "Grey 75%"},
    PatternInfo{114, "black-level", "Black level"},
    PatternInfo{115, "white-level", "White level"},
    PatternInfo{116, "gamma", "Gamma"},
    PatternInfo{117, "gradient", "Gradients"},
    PatternInfo{118, "checkerboard", "Checkerboard"},
    PatternInfo{119, "stripes-vertical", "Vertical stripes"},
    PatternInfo{120, "stripes-horizontal", "Horizontal stripes"},
    PatternInfo{121, "pixel-grid", "Pixel grid"},
    PatternInfo{122, "text", "Text"},
    // Tests that move, one step per frame the display shows.
    PatternInfo{131, "motion-bars", "Motion bars"},
    PatternInfo{132, "frame-counter", "Frame counter"},
    // The broadcast reference bars, drawn in the monitor's own pixels at the codes of a range.
    PatternInfo{141, "smpte-hd-bars", "SMPTE HD bars"},
    PatternInfo{142, "ebu-bars-75", "EBU bars 75%"},
    PatternInfo{143, "ebu-bars-100", "EBU bars 100%"},
};

// A pattern's title as a C string, for tables built at compile time; nullptr for a number that is
// not in the table.
constexpr const char* PatternTitle(std::int32_t number)
{
    for (const PatternInfo& entry : kPatternTable)
        if (entry.number == number)
            return entry.title.data(); // every title is a whole string literal
    return nullptr;
}

std::span<const PatternInfo> AllPatterns();

// The entry for a pattern number, or nullptr for a number that draws nothing.
const PatternInfo* FindPattern(std::int32_t number);

// A name from the table, or a whole number in decimal; nullopt for anything else. A number need
// not be in the table: like the settings file, the command line may ask for one that draws nothing.
std::optional<std::int32_t> ParsePatternArgument(std::string_view text);
