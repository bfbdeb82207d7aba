#include "render/whole_number.h"

#include <charconv>

std::optional<std::int64_t> WholeNumberRange::Parse(std::string_view text) const
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < least || value > most)
        return std::nullopt;
    return value;
}

std::string WholeNumberRange::Refusal(std::string_view what, std::string_view text) const
{
    std::string message =
        "bad " + std::string(what) + " '" + std::string(text) + "': give a whole number from " + std::to_string(least);
    if (most != std::numeric_limits<std::int64_t>::max())
        message += " to " + std::to_string(most);
    return message;
}
