/*
 * Reads a whole number within a range and words the refusal of a bad one. Both work from the same
 * two limits, so the message names the bounds that were tested.
 */
#include "render/whole_number.h"

#include "render/translations.h"

#include <QtGlobal>

#include <charconv>

std::optional<std::int64_t> WholeNumberRange::Parse(std::string_view text) const
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Overflow arrives as an error, and the end check refuses trailing characters, as in "12abc".
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < least || value > most)
        return std::nullopt;
    return value;
}

std::string WholeNumberRange::Refusal(std::string_view what, std::string_view text) const
{
    const std::string from = std::to_string(least);
    // The largest 64-bit value marks an open range, so the message leaves it out.
    if (most == std::numeric_limits<std::int64_t>::max())
        return TranslatedWith("WholeNumber",
                              QT_TRANSLATE_NOOP("WholeNumber", "bad %1 '%2': give a whole number from %3"),
                              {what, text, from});
    const std::string to = std::to_string(most);
    return TranslatedWith("WholeNumber",
                          QT_TRANSLATE_NOOP("WholeNumber", "bad %1 '%2': give a whole number from %3 to %4"),
                          {what, text, from, to});
}
