#pragma once

#include "render/broadcast/video_levels.h"

// The range the broadcast bars are drawn in, kept in the program's own preferences (QSettings,
// organisation and application "calvorin") beside "settings.dat", whose bytes stay as they are.
// Full range until a user chooses otherwise; a stored value it does not know counts as full.
VideoRange LoadVideoRangePreference();
void SaveVideoRangePreference(VideoRange range);
