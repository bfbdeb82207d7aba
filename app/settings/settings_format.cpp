#include "app/settings/settings_format.h"

#include "render/windows1252.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

// A counted string's prefix is one byte up to 254, then 0xFF and a 16-bit length up to 65533,
// then 0xFF 0xFFFF and a 32-bit length. On reading, 0xFF 0xFFFE announces a UTF-16 string.
constexpr std::uint8_t kLongerLength = 0xFF;
constexpr std::uint16_t kWideString = 0xFFFE;
constexpr std::uint16_t kLength32 = 0xFFFF;

void AppendInt32(std::string& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void AppendInt16(std::string& out, std::uint16_t value)
{
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

void AppendCountedString(std::string& out, const std::string& text)
{
    // A text past 4 GiB cannot be counted; cutting it keeps the rest of the file readable.
    const std::size_t length = std::min<std::size_t>(text.size(), 0xFFFFFFFFu);
    if (length < kLongerLength) {
        out.push_back(static_cast<char>(length));
    } else if (length < kWideString) {
        out.push_back(static_cast<char>(kLongerLength));
        AppendInt16(out, static_cast<std::uint16_t>(length));
    } else {
        out.push_back(static_cast<char>(kLongerLength));
        AppendInt16(out, kLength32);
        AppendInt32(out, static_cast<std::uint32_t>(length));
    }
    out.append(text, 0, length);
}

// Every read checks what remains first, so a length taken from the file never leads to a read
// past the end nor to an allocation larger than the file itself.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

    bool ReadUInt(int byteCount, std::uint32_t& value)
    {
        if (rest_.size() < static_cast<std::size_t>(byteCount))
            return false;
        value = 0;
        for (int i = 0; i < byteCount; ++i)
            value |= std::uint32_t(static_cast<unsigned char>(rest_[i])) << (8 * i);
        rest_.remove_prefix(byteCount);
        return true;
    }

    bool ReadInt32(std::int32_t& value)
    {
        std::uint32_t bits;
        if (!ReadUInt(4, bits))
            return false;
        value = static_cast<std::int32_t>(bits);
        return true;
    }

    bool ReadBytes(std::uint64_t count, std::string_view& bytes)
    {
        if (count > rest_.size())
            return false;
        bytes = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return true;
    }

    // The length after the first byte; wide tells whether it counts 16-bit units. Inside the
    // prefix of a wide string 0xFFFE is a plain length: a string cannot be twice wide.
    bool ReadLength(std::uint32_t& length, bool& wide, bool wideAllowed)
    {
        if (!ReadUInt(1, length))
            return false;
        if (length < kLongerLength)
            return true;
        if (!ReadUInt(2, length))
            return false;
        if (length == kWideString && wideAllowed) {
            wide = true;
            return ReadLength(length, wide, false);
        }
        if (length == kLength32)
            return ReadUInt(4, length);
        return true;
    }

    bool ReadCountedString(std::string& text)
    {
        std::uint32_t length = 0;
        bool wide = false;
        if (!ReadLength(length, wide, true))
            return false;
        std::string_view bytes;
        if (!ReadBytes(wide ? std::uint64_t(length) * 2 : length, bytes))
            return false;
        if (!wide) {
            text.assign(bytes);
            return true;
        }
        std::u16string units(length, u'\0');
        for (std::uint32_t i = 0; i < length; ++i)
            units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                             static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
        // Characters without a Windows-1252 form, lone surrogates among them, become "?".
        text = UnicodeToWindows1252Lossy(QString::fromUtf16(units.data(), units.size()));
        return true;
    }

private:
    std::string_view rest_;
};

} // namespace

std::string EncodeSettings(const DisplaySettings& settings)
{
    std::string out;
    // Three integers and four prefixes of at most seven bytes each.
    out.reserve(3 * 4 + 4 * 7 + settings.text1.size() + settings.text2.size() + settings.defaultText1.size() +
                settings.defaultText2.size());
    AppendInt32(out, static_cast<std::uint32_t>(settings.pattern));
    AppendCountedString(out, settings.text1);
    AppendCountedString(out, settings.text2);
    AppendCountedString(out, settings.defaultText1);
    AppendCountedString(out, settings.defaultText2);
    AppendInt32(out, settings.textOn ? 1 : 0);
    AppendInt32(out, settings.thickLines ? 1 : 0);
    return out;
}

bool DecodeSettings(std::string_view bytes, DisplaySettings& settings)
{
    ByteReader reader(bytes);
    DisplaySettings loaded = settings;
    std::int32_t textOn = 0;
    std::int32_t thickLines = 0;
    const bool complete = reader.ReadInt32(loaded.pattern) && reader.ReadCountedString(loaded.text1) &&
                          reader.ReadCountedString(loaded.text2) && reader.ReadCountedString(loaded.defaultText1) &&
                          reader.ReadCountedString(loaded.defaultText2) && reader.ReadInt32(textOn) &&
                          reader.ReadInt32(thickLines);
    if (!complete)
        return false;
    // Only exactly 1 means on; a 2 written by hand loads as off and is saved back as 0.
    loaded.textOn = textOn == 1;
    loaded.thickLines = thickLines == 1;
    settings = std::move(loaded);
    return true;
}
