#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The code values a video chain uses for black and white: the whole 0-255 of a computer signal,
// or the 16-235 of studio video, where codes below 16 and above 235 carry overshoots.
enum class VideoRange : std::uint8_t { Full, Limited };

// "full" or "limited", as the command lines and the preferences spell them.
constexpr std::optional<VideoRange> ParseVideoRange(std::string_view text)
{
    if (text == "full")
        return VideoRange::Full;
    if (text == "limited")
        return VideoRange::Limited;
    return std::nullopt;
}
constexpr const char* VideoRangeName(VideoRange range) { return range == VideoRange::Limited ? "limited" : "full"; }

// p / q rounded half up, exactly in integers and for either sign (q > 0).
constexpr std::int64_t RoundedQuotient(std::int64_t p, std::int64_t q)
{
    const std::int64_t twice = 2 * p + q, divisor = 2 * q;
    // Floor division: C++ truncates towards zero, which rounds negative quotients the wrong way.
    return twice >= 0 ? twice / divisor : -((-twice + divisor - 1) / divisor);
}

constexpr int ClampedCode(std::int64_t code) { return code < 0 ? 0 : code > 255 ? 255 : static_cast<int>(code); }

// The code of numerator / denominator of the way from black (0 %) to white (100 %), which may lie
// outside it: round(255 * t) in full range, round(16 + 219 * t) in limited range, clamped to a byte.
constexpr int LevelCode(VideoRange range, std::int64_t numerator, std::int64_t denominator)
{
    if (range == VideoRange::Full)
        return ClampedCode(RoundedQuotient(255 * numerator, denominator));
    return ClampedCode(RoundedQuotient(16 * denominator + 219 * numerator, denominator));
}

// A level given in whole percent: -2 % is the code just below black that a limited-range chain
// still carries.
constexpr int PercentCode(VideoRange range, int percent) { return LevelCode(range, percent, 100); }

// The levels the broadcast bars are built from, in percent.
namespace VideoLevel {
inline constexpr int kWhite = 100;
inline constexpr int kBars75 = 75;
inline constexpr int kGrey40 = 40;
inline constexpr int kGrey15 = 15;
inline constexpr int kPlus4 = 4;
inline constexpr int kPlus2 = 2;
inline constexpr int kBlack = 0;
inline constexpr int kMinus2 = -2;
} // namespace VideoLevel
