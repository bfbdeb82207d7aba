#pragma once

#include "surfaces/display_settings.h"

#include <QString>

// "settings.dat" in the current directory: pattern, text1, text2, defaultText1, defaultText2,
// textOn, thickLines, as little-endian integers and counted strings with no header (the bytes
// themselves: app/settings/settings_format.h).

// Fills the stored fields of settings from the file. Returns false when the file cannot be
// opened (a first run), leaving settings unchanged.
bool LoadSettingsFile(DisplaySettings& settings);

// Writes the stored fields. Failures are silent: the caller goes on closing.
void SaveSettingsFile(const DisplaySettings& settings);

// The same for a file at path. A damaged file (one that ends early or has an impossible length)
// still counts as opened, so it returns true, but leaves settings as they were: the user has seen
// the Welcome dialog before, and the next save replaces the damage.
bool LoadSettingsFile(DisplaySettings& settings, const QString& path);

// Returns whether the file was written. The old file stays whole until the new one is complete;
// a file with more than one hard link is rewritten in place, so every link sees the new contents.
bool SaveSettingsFile(const DisplaySettings& settings, const QString& path);
