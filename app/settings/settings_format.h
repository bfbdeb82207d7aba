#pragma once

#include "surfaces/display_settings.h"

#include <string>
#include <string_view>

// The bytes of "settings.dat", free of any file handling so the reader can be fuzzed on its own.
// Layout, with no header: pattern (32-bit little-endian), text1, text2, defaultText1,
// defaultText2 (counted strings), textOn, thickLines (32-bit little-endian, 1 or 0). The masks
// and lowColour are not stored.

// The file's bytes for the stored fields of settings.
std::string EncodeSettings(const DisplaySettings& settings);

// Reads the stored fields from a file's bytes; bytes after the last field are ignored. Returns
// false when the bytes end before the last field or a length asks for more than remains; then
// settings are left exactly as they were, never half loaded.
bool DecodeSettings(std::string_view bytes, DisplaySettings& settings);
