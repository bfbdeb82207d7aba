#pragma once

#include "render/broadcast/video_levels.h"

#include <optional>
#include <string_view>

// The range the broadcast bars are drawn in, kept in the program's own preferences (QSettings,
// organisation and application "calvorin") beside "settings.dat", whose bytes stay as they are.
// Full range until a user chooses otherwise; a stored value it does not know counts as full.
VideoRange LoadVideoRangePreference();
void SaveVideoRangePreference(VideoRange range);

// "full" or "limited", as the command line and the preferences spell them.
std::optional<VideoRange> ParseVideoRange(std::string_view text);
const char* VideoRangeName(VideoRange range);
