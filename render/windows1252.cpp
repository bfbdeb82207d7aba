/*
 * Converts between Windows-1252 bytes and Unicode. One table serves both directions, indexed by
 * byte one way and searched by character the other, so a changed entry takes effect in both. The
 * two whole-text conversions from Unicode share the single-character one and differ in what they
 * do when it finds no byte.
 */
#include "render/windows1252.h"

#include <QList>

#include <array>

namespace {

// 0x80 to 0x9F, the only range where Windows-1252 differs from Latin-1. The undefined bytes map
// to the C1 control of the same value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

char16_t CharacterOf(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

} // namespace

QString Windows1252ToUnicode(std::string_view bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char byte : bytes)
        text.append(QChar(CharacterOf(static_cast<unsigned char>(byte))));
    return text;
}

std::optional<char> UnicodeToWindows1252(char32_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<char>(character);
    // The euro sign U+20AC is entry 0 and becomes 0x80. U+0080 itself is not in the table, so it
    // has no byte.
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == character)
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}

std::optional<std::string> UnicodeToWindows1252(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const uint character : text.toUcs4()) {
        const auto byte = UnicodeToWindows1252(character);
        if (!byte)
            return std::nullopt;
        bytes.push_back(*byte);
    }
    return bytes;
}

std::string UnicodeToWindows1252Lossy(const QString& text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    // toUcs4 joins surrogate pairs, so a character such as an emoji code point becomes one '?' and
    // not two.
    for (const uint character : text.toUcs4())
        bytes.push_back(UnicodeToWindows1252(character).value_or('?'));
    return bytes;
}
