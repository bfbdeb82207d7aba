#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

// The program keeps its texts as Windows-1252 bytes; these are the only conversions to and from
// Unicode. The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to
// the control characters of the same value, so every byte string survives a round trip.

QString Windows1252ToUnicode(std::string_view bytes);

// The byte for one character, or nothing when the code page has no such character.
std::optional<char> UnicodeToWindows1252(char32_t character);

// The whole text, or nothing when any character has no Windows-1252 form.
std::optional<std::string> UnicodeToWindows1252(const QString& text);

// The whole text, with "?" for every character that has no Windows-1252 form.
std::string UnicodeToWindows1252Lossy(const QString& text);
