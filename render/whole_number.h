#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// The whole numbers both programs take on their command lines: decimal digits with an optional
// leading minus, nothing before or after, within [least, most].
struct WholeNumberRange {
    std::int64_t least;
    std::int64_t most = std::numeric_limits<std::int64_t>::max(); // the largest: no upper bound

    // nullopt for text that is no whole number or one outside the range.
    std::optional<std::int64_t> Parse(std::string_view text) const;
    // "bad WHAT 'TEXT': give a whole number from LEAST to MOST" ("from LEAST" with no upper bound),
    // the one wording every refused number gets.
    std::string Refusal(std::string_view what, std::string_view text) const;
};
