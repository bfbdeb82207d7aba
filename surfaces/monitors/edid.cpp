/*
 * Turns the raw bytes of a monitor's EDID into an EdidInfo and answers the questions that need
 * several of its fields. ReadEdid checks the header and the length, then walks the 128-byte blocks
 * and hands each to the reader for its kind: base, CTA-861 or DisplayID. The readers look at their
 * block through Bytes and add to the same EdidInfo, so the order of blocks and entries matters to
 * whoever takes the first. NativeMode, PhysicalSizeMm and Serial then choose among the sources in
 * a fixed order. A wrong checksum is recorded but does not stop the reading.
 */
#include "surfaces/monitors/edid.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace {

constexpr std::size_t kBlockSize = 128;
constexpr std::size_t kDescriptorSize = 18;

// A view of one block that answers 0 for any byte past its end, so that a field read from a
// length the bytes themselves give can never leave the block.
class Bytes {
public:
    // Keeps a view and no copy, so the bytes must outlive this object and all that Sub() cuts from
    // it.
    explicit Bytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::uint8_t operator[](std::size_t index) const { return index < bytes_.size() ? bytes_[index] : 0; }
    // Low byte first: 0x02 followed by 0x3a gives 0x3a02, which is 14850.
    int Le16(std::size_t index) const { return (*this)[index] | ((*this)[index + 1] << 8); }
    int Le24(std::size_t index) const { return Le16(index) | ((*this)[index + 2] << 16); }
    std::size_t size() const { return bytes_.size(); }
    // Cuts the length to what is there and gives an empty view past the end. Readers of optional
    // fields ask size(), because an absent byte and a stored 0 read the same.
    Bytes Sub(std::size_t offset, std::size_t length) const
    {
        if (offset >= bytes_.size())
            return Bytes({});
        return Bytes(bytes_.subspan(offset, std::min(length, bytes_.size() - offset)));
    }

private:
    std::span<const std::uint8_t> bytes_;
};

// The last byte of a block is chosen to bring the sum to a multiple of 256: if the other 127 add
// up to 1000, it is 24, making 1024.
bool ChecksumOk(std::span<const std::uint8_t> block)
{
    unsigned sum = 0;
    for (std::uint8_t byte : block)
        sum += byte;
    return sum % 256 == 0;
}

double Round4(double value) { return std::round(value * 10000.0) / 10000.0; }

// Three letters of five bits each, the first in the highest bits: 0x0443 holds 1, 2 and 3 and
// gives "ABC".
std::string PnpId(int code)
{
    std::string id;
    for (int shift : {10, 5, 0}) {
        // 1 is A; the codes outside A to Z, which some makers send, read on in ASCII ("_" for 31).
        id += static_cast<char>('@' + ((code >> shift) & 0x1f));
    }
    return id;
}

// Looks for a line made of the three letters, a tab and the name. Without such a line, or when the
// list cannot be opened, the letters themselves are the answer.
std::string MakerName(const std::string& pnpId, const std::string& pnpIdsPath)
{
    std::ifstream list(pnpIdsPath);
    std::string line;
    while (std::getline(list, line))
        if (line.size() > 4 && line.compare(0, 3, pnpId) == 0 && line[3] == '\t')
            return line.substr(4);
    return pnpId;
}

// The 13 bytes of a text descriptor end at the first line feed; the rest is padding.
std::string DescriptorText(Bytes text)
{
    std::string out;
    for (std::size_t i = 0; i < 13 && text[i] != 0x0a; ++i)
        out += static_cast<char>(text[i]);
    // Drops the padding of a text that fills its field without a line feed, and the zeros that
    // Bytes gives for a field cut short.
    while (!out.empty() && (out.back() == ' ' || out.back() == '\0'))
        out.pop_back();
    return out;
}

// Each size has its low eight bits in a byte of its own and its top four in half of a shared one.
// With d[2] = 0x80, d[3] = 0x18 and d[4] = 0x71, hActive is 0x780 = 1920 and hBlank 0x118 = 280.
// The clock counts 10 kHz, so 14850 is 148.5 MHz.
EdidTiming DetailedTiming(Bytes d)
{
    EdidTiming t;
    t.pixelClockHz = static_cast<std::uint64_t>(d.Le16(0)) * 10000;
    t.hActive = d[2] | ((d[4] & 0xf0) << 4);
    t.hBlank = d[3] | ((d[4] & 0x0f) << 8);
    t.vActive = d[5] | ((d[7] & 0xf0) << 4);
    t.vBlank = d[6] | ((d[7] & 0x0f) << 8);
    t.imageWidthMm = d[12] | ((d[14] & 0xf0) << 4);
    t.imageHeightMm = d[13] | ((d[14] & 0x0f) << 8);
    t.interlaced = (d[17] & 0x80) != 0;
    if (t.interlaced) {
        // The descriptor counts the lines of one field; the frame has both.
        t.vActive *= 2;
        t.vBlank *= 2;
    }
    return t;
}

void ReadRangeLimits(Bytes d, EdidInfo& info)
{
    // In 1.4 the offsets byte adds 255 to a minimum or maximum rate.
    const int offsets = info.versionMajor == 1 && info.versionMinor >= 4 ? d[4] : 0;
    EdidRangeLimits limits;
    // Two bits serve each pair of rates: the upper one alone raises only the maximum, both
    // together raise the minimum too. A maximum byte of 33 with its bit set is 288 Hz.
    limits.minVerticalHz = d[5] + ((offsets & 0x03) == 0x03 ? 255 : 0);
    limits.maxVerticalHz = d[6] + ((offsets & 0x02) ? 255 : 0);
    limits.minHorizontalKHz = d[7] + ((offsets & 0x0c) == 0x0c ? 255 : 0);
    limits.maxHorizontalKHz = d[8] + ((offsets & 0x08) ? 255 : 0);
    limits.maxPixelClockMHz = d[9] * 10;
    info.rangeLimits = limits;
}

// The first two bytes tell the kinds apart: in a timing they are the pixel clock, which is not
// zero; when they are zero, d[3] says what the descriptor holds. Timings are kept in the order
// they come, since NativeMode takes the front one.
void ReadDescriptor(Bytes d, EdidInfo& info)
{
    if (d.Le16(0) != 0) {
        // A timing of no pixels describes nothing, and must not become the native mode.
        if (const EdidTiming timing = DetailedTiming(d); timing.hActive > 0 && timing.vActive > 0)
            info.detailedTimings.push_back(timing);
        return;
    }
    switch (d[3]) {
    case 0xff:
        // The first text that is not empty stays, here and for the name; range limits are replaced
        // by a later descriptor.
        if (info.textSerial.empty())
            info.textSerial = DescriptorText(d.Sub(5, 13));
        break;
    case 0xfc:
        if (info.displayName.empty())
            info.displayName = DescriptorText(d.Sub(5, 13));
        break;
    case 0xfd:
        ReadRangeLimits(d, info);
        break;
    default:
        break;
    }
}

// A coordinate is ten bits: eight in a byte of its own, the lowest two packed with others'.
double Coordinate(int high, int low) { return Round4(((high << 2) | (low & 0x03)) / 1024.0); }

void ReadBaseBlock(Bytes b, EdidInfo& info, const std::string& pnpIdsPath)
{
    // The maker's code is stored high byte first, unlike the other two-byte fields here.
    info.pnpId = PnpId((b[8] << 8) | b[9]);
    info.manufacturer = MakerName(info.pnpId, pnpIdsPath);
    info.productCode = b.Le16(10);
    // The halves are joined as unsigned, so a serial with its top bit set does not turn negative.
    info.numericSerial = static_cast<std::uint32_t>(b.Le16(12)) | (static_cast<std::uint32_t>(b.Le16(14)) << 16);
    // The version has to be known before the input byte, the screen size and the descriptors are
    // read, because 1.4 gives some of their bits another meaning.
    info.versionMajor = b[18];
    info.versionMinor = b[19];
    info.week = b[16];
    // 0xff in place of a week says that the year is the model's and not that of manufacture; week
    // itself then still holds 255.
    info.modelYear = b[16] == 0xff;
    info.year = 1990 + b[17];

    const int input = b[20];
    info.digital = (input & 0x80) != 0;
    const bool v14 = info.versionMajor == 1 && info.versionMinor >= 4;
    if (info.digital && v14) {
        // The colour depth is in bits 4 to 6 and the interface in the low four: an input byte of
        // 0xa5 is digital, 8 bits per colour, over DisplayPort. The depth is 0 where the code
        // names none.
        static constexpr int kBits[] = {0, 6, 8, 10, 12, 14, 16, 0};
        info.bitsPerColour = kBits[(input >> 4) & 0x07];
        static constexpr const char* kInterfaces[] = {"", "DVI", "HDMI-a", "HDMI-b", "MDDI", "DisplayPort"};
        const int interface = input & 0x0f;
        info.interface = interface < 6 ? kInterfaces[interface] : "";
    }

    const int width = b[21];
    const int height = b[22];
    // Two nonzero bytes are a size in centimetres. From 1.4 on, a single one is an aspect ratio
    // instead: 79 as the width gives 1.78 (landscape), 79 as the height gives 100 / 178, about
    // 0.56 (portrait).
    if (width && height) {
        info.screenWidthCm = width;
        info.screenHeightCm = height;
    } else if (v14 && width) {
        info.aspectRatio = (width + 99) / 100.0;
    } else if (v14 && height) {
        info.aspectRatio = 100.0 / (height + 99);
    }
    // 120 stands for 2.2; 0xff means the gamma is not given here, and the field stays as it was.
    if (b[23] != 0xff)
        info.gamma = (b[23] + 100) / 100.0;

    // Red and green share byte 25 for their low bits, blue and white byte 26: x above y.
    std::array<EdidChromaticity, 4> primaries{};
    // Picks the half byte of this primary, red and blue from the upper half, green and white from
    // the lower; its top two bits belong to x, the other two to y. A high byte of 163 with low
    // bits 2 is 654 / 1024, rounded to 0.6387.
    for (std::size_t i = 0; i < 4; ++i) {
        const int low = b[25 + i / 2] >> (i % 2 == 0 ? 4 : 0);
        primaries[i].x = Coordinate(b[27 + 2 * i], low >> 2);
        primaries[i].y = Coordinate(b[28 + 2 * i], low);
    }
    // An all-zero block means none given, not four primaries at the origin.
    bool any = false;
    for (int i = 25; i <= 34; ++i)
        any = any || b[i] != 0;
    if (any)
        info.primaries = primaries;

    // Four descriptors, at 54, 72, 90 and 108; the last ends right before byte 126, the count of
    // extension blocks.
    for (std::size_t offset = 54; offset + kDescriptorSize <= 126; offset += kDescriptorSize)
        ReadDescriptor(b.Sub(offset, kDescriptorSize), info);
}

// 50 × 2^(code ÷ 32) cd/m², as the HDR static metadata gives its maxima.
double LuminanceFromCode(int code) { return 50.0 * std::pow(2.0, code / 32.0); }

void ReadHdrStaticMetadata(Bytes d, EdidInfo& info)
{
    // d[0] is the extended tag; the luminance codes are optional, in order.
    EdidHdrMetadata hdr;
    static constexpr const char* kEotfs[] = {"traditional-sdr", "traditional-hdr", "pq", "hlg"};
    for (int bit = 0; bit < 4; ++bit)
        if (d[1] & (1 << bit))
            hdr.eotfs.emplace_back(kEotfs[bit]);
    // The size is asked first because a missing byte would read as code 0 and pass for 50 cd/m².
    // Code 96 gives 50 × 2^3 = 400.
    if (d.size() > 3)
        hdr.maxLuminance = LuminanceFromCode(d[3]);
    if (d.size() > 4)
        hdr.maxFrameAverageLuminance = LuminanceFromCode(d[4]);
    // The minimum is stored as a fraction of the maximum, so it means nothing without one. With a
    // maximum of 400 and code 51 the ratio is 0.2, and the minimum 400 × 0.04 / 100 = 0.16 cd/m².
    if (d.size() > 5 && hdr.maxLuminance) {
        const double ratio = d[5] / 255.0;
        hdr.minLuminance = *hdr.maxLuminance * ratio * ratio / 100.0;
    }
    // Set even when no luminance is given, so its presence alone says that the monitor sent this
    // data block.
    info.hdr = hdr;
}

void ReadColorimetry(Bytes d, EdidInfo& info)
{
    // In bit order from bit 0, so an entry's place in the list is its meaning.
    static constexpr const char* kFirst[] = {"xvYCC601", "xvYCC709",   "sYCC601",   "opYCC601",
                                             "opRGB",    "BT2020cYCC", "BT2020YCC", "BT2020RGB"};
    for (int bit = 0; bit < 8; ++bit)
        if (d[1] & (1 << bit))
            info.colorimetry.emplace_back(kFirst[bit]);
    if (d.size() > 2) {
        if (d[2] & 0x80)
            info.colorimetry.emplace_back("DCI-P3");
        if (d[2] & 0x40)
            info.colorimetry.emplace_back("ICtCp");
        if (d[2] & 0x20)
            info.colorimetry.emplace_back("ST2113RGB");
    }
}

void ReadCtaBlock(Bytes block, EdidInfo& info)
{
    // Byte 2 says where the block's own detailed timings begin, which is where the data blocks
    // stop. The cap keeps the checksum byte out, and a value of 4 or less means there are no data
    // blocks.
    const std::size_t end = std::min<std::size_t>(block[2], kBlockSize - 1);
    for (std::size_t offset = 4; offset < end;) {
        // One header byte carries both: 0x43 is tag 2 with 3 bytes to follow.
        const int tag = block[offset] >> 5;
        const std::size_t length = block[offset] & 0x1f;
        const Bytes payload = block.Sub(offset + 1, std::min(length, end - offset - 1));
        if (tag == 2) {
            for (std::size_t i = 0; i < payload.size(); ++i) {
                const int code = payload[i];
                // Codes 1-64 may carry the native flag in their top bit; the higher ones use all eight.
                const bool flagged = (code & 0x80) && (code & 0x7f) >= 1 && (code & 0x7f) <= 64;
                // 0x90 becomes code 16 with the native flag, while 0xc1 stays code 193 without
                // one, since its low seven bits are 65.
                info.videoDescriptors.push_back({flagged ? code & 0x7f : code, flagged});
            }
        } else if (tag == 7 && payload.size() > 1) {
            // Tag 7 only says that the real tag is the first payload byte; the readers get the
            // payload with that byte still in front, so their data starts at d[1].
            if (payload[0] == 0x05)
                ReadColorimetry(payload, info);
            else if (payload[0] == 0x06)
                ReadHdrStaticMetadata(payload, info);
        }
        // Moves on by the declared length, even if the payload was cut short, and by at least the
        // header byte, so the loop ends.
        offset += 1 + length;
    }
}

// Type I (DisplayID 1.x, clock in 10 kHz) and type VII (2.0, clock in kHz) share one layout of
// 20 bytes, every size stored less one.
void ReadDisplayIdTimings(Bytes payload, std::uint64_t clockUnitHz, bool preferredFlag, EdidInfo& info)
{
    // Only whole entries are read; fewer than 20 bytes left at the end are passed over.
    for (std::size_t offset = 0; offset + 20 <= payload.size(); offset += 20) {
        const Bytes d = payload.Sub(offset, 20);
        EdidTiming t;
        // One is added before scaling: a stored 14849 in units of 10 kHz is 148.5 MHz.
        t.pixelClockHz = (static_cast<std::uint64_t>(d.Le24(0)) + 1) * clockUnitHz;
        t.preferred = preferredFlag && (d[3] & 0x80);
        t.interlaced = (d[3] & 0x10) != 0;
        t.hActive = d.Le16(4) + 1;
        t.hBlank = d.Le16(6) + 1;
        t.vActive = d.Le16(12) + 1;
        t.vBlank = d.Le16(14) + 1;
        info.displayIdTimings.push_back(t);
    }
}

void ReadDisplayParameters(Bytes payload, bool wholeMillimetres, EdidInfo& info)
{
    // Tenths of a millimetre unless the block says whole ones.
    const double perMm = wholeMillimetres ? 1.0 : 10.0;
    // A stored 5970 is 597 mm in tenths. Fields past the end of a short payload become 0, which
    // PhysicalSizeMm and NativeMode take as not given.
    info.displayIdImageWidthMm = payload.Le16(0) / perMm;
    info.displayIdImageHeightMm = payload.Le16(2) / perMm;
    info.displayIdNativeWidth = payload.Le16(4);
    info.displayIdNativeHeight = payload.Le16(6);
}

void ReadDisplayIdBlock(Bytes block, EdidInfo& info)
{
    const int version = block[1];
    if (!info.displayIdVersion)
        info.displayIdVersion = version;
    // The section's data blocks follow its five-byte header and stop before its own checksum.
    const std::size_t end = std::min<std::size_t>(5 + block[2], kBlockSize - 2);
    // Goes on only while a whole three-byte header (tag, revision, length) fits before the end.
    for (std::size_t offset = 5; offset + 3 <= end;) {
        const int tag = block[offset];
        const int revision = block[offset + 1];
        const std::size_t length = block[offset + 2];
        // Both must be zero: a block with tag 0 and a length holds data, and is stepped over like
        // other unread tags.
        if (tag == 0 && length == 0)
            break; // padding
        const Bytes payload = block.Sub(offset + 3, std::min(length, end - offset - 3));
        if (tag == 0x01 || tag == 0x21) {
            ReadDisplayParameters(payload, tag == 0x21 && (revision & 0x80), info);
        } else if (tag == 0x03) {
            ReadDisplayIdTimings(payload, 10000, true, info);
        } else if (tag == 0x22) {
            // From the block's second revision on, bit 7 of the options says YCbCr 4:2:0.
            ReadDisplayIdTimings(payload, 1000, (revision & 0x07) < 2, info);
        }
        offset += 3 + length;
    }
}

struct VicMode {
    int width;
    int height;
    double hz;
};

// The CTA-861 video formats by code, as far as a native flag is ever set on one: sizes of the
// picture (the frame of an interlaced one) and nominal rates.
std::optional<VicMode> VicModeOf(int vic)
{
    // The place in the table is the code less one, so the repeated rows must stay: codes 2 and 3,
    // for instance, differ only in aspect ratio, and dropping one would shift every code after it.
    static constexpr VicMode kLow[] = {
        {640, 480, 60},    {720, 480, 60},    {720, 480, 60},    {1280, 720, 60},   {1920, 1080, 60},
        {1440, 480, 60},   {1440, 480, 60},   {1440, 240, 60},   {1440, 240, 60},   {2880, 480, 60},
        {2880, 480, 60},   {2880, 240, 60},   {2880, 240, 60},   {1440, 480, 60},   {1440, 480, 60},
        {1920, 1080, 60},  {720, 576, 50},    {720, 576, 50},    {1280, 720, 50},   {1920, 1080, 50},
        {1440, 576, 50},   {1440, 576, 50},   {1440, 288, 50},   {1440, 288, 50},   {2880, 576, 50},
        {2880, 576, 50},   {2880, 288, 50},   {2880, 288, 50},   {1440, 576, 50},   {1440, 576, 50},
        {1920, 1080, 50},  {1920, 1080, 24},  {1920, 1080, 25},  {1920, 1080, 30},  {2880, 480, 60},
        {2880, 480, 60},   {2880, 576, 50},   {2880, 576, 50},   {1920, 1080, 50},  {1920, 1080, 100},
        {1280, 720, 100},  {720, 576, 100},   {720, 576, 100},   {1440, 576, 100},  {1440, 576, 100},
        {1920, 1080, 120}, {1280, 720, 120},  {720, 480, 120},   {720, 480, 120},   {1440, 480, 120},
        {1440, 480, 120},  {720, 576, 200},   {720, 576, 200},   {1440, 576, 200},  {1440, 576, 200},
        {720, 480, 240},   {720, 480, 240},   {1440, 480, 240},  {1440, 480, 240},  {1280, 720, 24},
        {1280, 720, 25},   {1280, 720, 30},   {1920, 1080, 120}, {1920, 1080, 100}, {1280, 720, 24},
        {1280, 720, 25},   {1280, 720, 30},   {1280, 720, 50},   {1280, 720, 60},   {1280, 720, 100},
        {1280, 720, 120},  {1920, 1080, 24},  {1920, 1080, 25},  {1920, 1080, 30},  {1920, 1080, 50},
        {1920, 1080, 60},  {1920, 1080, 100}, {1920, 1080, 120}, {1680, 720, 24},   {1680, 720, 25},
        {1680, 720, 30},   {1680, 720, 50},   {1680, 720, 60},   {1680, 720, 100},  {1680, 720, 120},
        {2560, 1080, 24},  {2560, 1080, 25},  {2560, 1080, 30},  {2560, 1080, 50},  {2560, 1080, 60},
        {2560, 1080, 100}, {2560, 1080, 120}, {3840, 2160, 24},  {3840, 2160, 25},  {3840, 2160, 30},
        {3840, 2160, 50},  {3840, 2160, 60},  {4096, 2160, 24},  {4096, 2160, 25},  {4096, 2160, 30},
        {4096, 2160, 50},  {4096, 2160, 60},  {3840, 2160, 24},  {3840, 2160, 25},  {3840, 2160, 30},
        {3840, 2160, 50},  {3840, 2160, 60},  {1280, 720, 48},   {1280, 720, 48},   {1680, 720, 48},
        {1920, 1080, 48},  {1920, 1080, 48},  {2560, 1080, 48},  {3840, 2160, 48},  {4096, 2160, 48},
        {3840, 2160, 48},  {3840, 2160, 100}, {3840, 2160, 120}, {3840, 2160, 100}, {3840, 2160, 120},
        {5120, 2160, 24},  {5120, 2160, 25},  {5120, 2160, 30},  {5120, 2160, 48},  {5120, 2160, 50},
        {5120, 2160, 60},  {5120, 2160, 100},
    };
    // Starts at code 193, as no formats are given to 128 to 192; those, 0 and codes past the end
    // of this table answer nullopt.
    static constexpr VicMode kHigh[] = {
        {5120, 2160, 120}, {7680, 4320, 24},  {7680, 4320, 25},  {7680, 4320, 30},   {7680, 4320, 48},
        {7680, 4320, 50},  {7680, 4320, 60},  {7680, 4320, 100}, {7680, 4320, 120},  {7680, 4320, 24},
        {7680, 4320, 25},  {7680, 4320, 30},  {7680, 4320, 48},  {7680, 4320, 50},   {7680, 4320, 60},
        {7680, 4320, 100}, {7680, 4320, 120}, {10240, 4320, 24}, {10240, 4320, 25},  {10240, 4320, 30},
        {10240, 4320, 48}, {10240, 4320, 50}, {10240, 4320, 60}, {10240, 4320, 100}, {10240, 4320, 120},
        {4096, 2160, 100}, {4096, 2160, 120},
    };
    constexpr int lowCount = static_cast<int>(std::size(kLow));
    constexpr int highCount = static_cast<int>(std::size(kHigh));
    if (vic >= 1 && vic <= lowCount)
        return kLow[vic - 1];
    if (vic >= 193 && vic < 193 + highCount)
        return kHigh[vic - 193];
    return std::nullopt;
}

bool SameSize(const EdidTiming& timing, int width, int height)
{
    return timing.hActive == width && timing.vActive == height;
}

} // namespace

// The clock divided by all the pixels of a frame, blanking included: 148.5 MHz over 2200 × 1125 is
// 60 Hz. A timing with no total gives 0 instead of a division by zero.
double EdidTiming::RefreshHz() const
{
    const double total = static_cast<double>(hActive + hBlank) * (vActive + vBlank);
    if (total <= 0)
        return 0;
    // An interlaced timing shows a field, half the frame's lines, each refresh.
    return static_cast<double>(pixelClockHz) / total * (interlaced ? 2 : 1);
}

// The text serial comes before the number; a number of 0 counts as none, and with neither the
// answer is empty.
std::string EdidInfo::Serial() const
{
    if (!textSerial.empty())
        return textSerial;
    if (numericSerial != 0)
        return std::to_string(numericSerial);
    return {};
}

// Tries DisplayID's own image size, then the size given with the native timing, then the base
// block's whole centimetres, which are the coarsest. A source counts only when both of its sides
// are above zero.
std::optional<std::array<double, 2>> EdidInfo::PhysicalSizeMm() const
{
    if (displayIdImageWidthMm > 0 && displayIdImageHeightMm > 0)
        return std::array<double, 2>{displayIdImageWidthMm, displayIdImageHeightMm};
    // NativeMode turns to a video code only when there are no detailed timings, so in that case
    // there would be nothing to search.
    if (const auto native = NativeMode(); native && native->source != NativeModeSource::CtaVic) {
        // The native timing is a detailed one of the base block or of DisplayID; only the base
        // block's give an image size.
        for (const EdidTiming& timing : detailedTimings)
            if (SameSize(timing, native->width, native->height) && timing.imageWidthMm > 0 && timing.imageHeightMm > 0)
                return std::array<double, 2>{static_cast<double>(timing.imageWidthMm),
                                             static_cast<double>(timing.imageHeightMm)};
    }
    if (screenWidthCm > 0 && screenHeightCm > 0)
        return std::array<double, 2>{screenWidthCm * 10.0, screenHeightCm * 10.0};
    return std::nullopt;
}

// Takes the first source that has an answer: DisplayID's native pixel count, a preferred DisplayID
// timing, the first detailed timing of the base block, then a video code flagged native. Only the
// first of these can come back without a refresh rate.
std::optional<EdidNativeMode> EdidInfo::NativeMode() const
{
    if (displayIdNativeWidth > 0 && displayIdNativeHeight > 0) {
        EdidNativeMode mode{displayIdNativeWidth, displayIdNativeHeight, std::nullopt, NativeModeSource::DisplayId};
        // The pixel count has no rate of its own, so one is borrowed from a timing of the same
        // size. Preferred DisplayID timings are asked first, then the other ones, then the base
        // block's; with no match the size is returned alone.
        std::vector<const EdidTiming*> candidates;
        for (const EdidTiming& timing : displayIdTimings)
            if (timing.preferred)
                candidates.push_back(&timing);
        for (const EdidTiming& timing : displayIdTimings)
            if (!timing.preferred)
                candidates.push_back(&timing);
        for (const EdidTiming& timing : detailedTimings)
            candidates.push_back(&timing);
        for (const EdidTiming* timing : candidates)
            if (SameSize(*timing, mode.width, mode.height)) {
                mode.refreshHz = timing->RefreshHz();
                break;
            }
        return mode;
    }
    for (const EdidTiming& timing : displayIdTimings)
        if (timing.preferred)
            return EdidNativeMode{timing.hActive, timing.vActive, timing.RefreshHz(),
                                  NativeModeSource::DisplayIdTiming};
    if (!detailedTimings.empty()) {
        const EdidTiming& timing = detailedTimings.front();
        return EdidNativeMode{timing.hActive, timing.vActive, timing.RefreshHz(), NativeModeSource::DetailedTiming};
    }
    // A native code that VicModeOf does not know is passed over, and the search goes on with the
    // next one.
    for (const EdidShortVideoDescriptor& descriptor : videoDescriptors)
        if (descriptor.native)
            if (const auto vic = VicModeOf(descriptor.vic))
                return EdidNativeMode{vic->width, vic->height, vic->hz, NativeModeSource::CtaVic};
    return std::nullopt;
}

// Fails only when the header is wrong or bytes are missing; whatever else a block lacks just
// leaves its fields unset.
EdidResult ReadEdid(std::span<const std::uint8_t> bytes, const std::string& pnpIdsPath)
{
    static constexpr std::uint8_t kHeader[] = {0x00, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x00};
    if (bytes.size() < kBlockSize || !std::equal(std::begin(kHeader), std::end(kHeader), bytes.begin()))
        return {std::nullopt, EdidError::NotEdid};
    // Byte 126 counts the extension blocks after the base block: with 1 there, at least 256 bytes
    // are needed. Bytes beyond the counted blocks are neither read nor kept.
    const std::size_t blocks = 1 + bytes[126];
    if (bytes.size() < blocks * kBlockSize)
        return {std::nullopt, EdidError::Truncated};

    EdidInfo info;
    info.bytes.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(blocks * kBlockSize));
    for (std::size_t index = 0; index < blocks; ++index) {
        const auto block = bytes.subspan(index * kBlockSize, kBlockSize);
        // Once a block fails, the result stays false for the whole EDID, yet that block is still
        // read.
        info.checksumsOk = info.checksumsOk && ChecksumOk(block);
        if (index == 0)
            ReadBaseBlock(Bytes(block), info, pnpIdsPath);
        else if (block[0] == 0x02)
            ReadCtaBlock(Bytes(block), info);
        else if (block[0] == 0x70)
            ReadDisplayIdBlock(Bytes(block), info);
        // A block map (0xf0) only lists the tags of the blocks that follow, which are read anyway.
    }
    return {info, std::nullopt};
}

const char* NativeModeSourceName(NativeModeSource source)
{
    // With no default case a compiler can warn when a new source is left out here; the return
    // below serves values outside the enum.
    switch (source) {
    case NativeModeSource::DisplayId:
        return "displayid";
    case NativeModeSource::DisplayIdTiming:
        return "displayid-timing";
    case NativeModeSource::DetailedTiming:
        return "detailed-timing";
    case NativeModeSource::CtaVic:
        return "cta-vic";
    }
    return "";
}
