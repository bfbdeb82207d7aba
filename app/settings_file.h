#pragma once

#include "surfaces/display_settings.h"

// "settings.dat" in the current directory: pattern, text1, text2, defaultText1, defaultText2,
// textOn, thickLines, as little-endian integers and counted strings with no header.

// Fills the stored fields of settings from the file. Returns false when the file cannot be
// opened (a first run), leaving settings unchanged.
bool LoadSettingsFile(DisplaySettings& settings);

// Writes the stored fields. Failures are silent: the caller goes on closing.
void SaveSettingsFile(const DisplaySettings& settings);
