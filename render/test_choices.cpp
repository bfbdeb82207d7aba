/*
 * Turns typed colour codes into a Colour and a Colour back into hex text. ParseColourCode goes by
 * the first character alone: '#' hands the rest to the hex parser, anything else goes to the
 * decimal one. Both give nullopt unless the whole text fits, so a caller never receives a
 * half-read colour.
 */
#include "render/test_choices.h"

#include <charconv>
#include <cstdio>

namespace {

std::optional<int> HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

std::optional<Colour> ParseHexCode(std::string_view digits)
{
    if (digits.size() != 6)
        return std::nullopt;
    std::array<int, 3> levels{};
    for (std::size_t i = 0; i < 6; ++i) {
        const std::optional<int> digit = HexDigit(digits[i]);
        if (!digit)
            return std::nullopt;
        // Two digits build each level: in "0CC807" the digits 0 and C make red 0 * 16 + 12 = 12.
        levels[i / 2] = levels[i / 2] * 16 + *digit;
    }
    return RGB(levels[0], levels[1], levels[2]);
}

// Three levels in decimal, each from 0 to 255, between commas; spaces around a level are allowed.
std::optional<Colour> ParseDecimalCode(std::string_view text)
{
    std::array<int, 3> levels{};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t comma = text.find(',');
        // A comma must follow the first two parts and not the third, so "1,2" and "1,2,3,4" both
        // fail here.
        if ((comma == std::string_view::npos) != (i == 2))
            return std::nullopt;
        std::string_view part = text.substr(0, comma);
        while (!part.empty() && part.front() == ' ')
            part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ')
            part.remove_suffix(1);
        int level = -1;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), level);
        // from_chars stops at the first character it can't use, so the end check is what refuses
        // "12x". It also accepts a minus, which would let "-5" past the upper limit.
        if (part.empty() || part.front() == '-' || error != std::errc() || end != part.data() + part.size() ||
            level > 255)
            return std::nullopt;
        levels[i] = level;
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    }
    return RGB(levels[0], levels[1], levels[2]);
}

} // namespace

std::optional<Colour> ParseColourCode(std::string_view text)
{
    if (text.starts_with('#'))
        return ParseHexCode(text.substr(1));
    return ParseDecimalCode(text);
}

std::string HexColourCode(Colour colour)
{
    char code[8];
    std::snprintf(code, sizeof code, "#%02X%02X%02X", colour.red, colour.green, colour.blue);
    return code;
}
