/*
 * Builds EDIDs in memory and compares what ReadEdid makes of them with expected values. A builder
 * gathers base-block fields, descriptors and extension blocks through chained calls, and fills in
 * the extension count and the checksums only when its bytes are asked for. Free helpers make the
 * DisplayID data blocks that go whole into an extension. Tests of decoded fields go through Read,
 * which expects success and keeps the maker list out of play; tests of refusals, surplus bytes and
 * maker names call ReadEdid themselves.
 */
#include "surfaces/monitors/edid.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The EDID reader over EDIDs built here, field by field, so that each case shows the bytes that
// matter to it.

namespace {

using Block = std::array<std::uint8_t, 128>;

// The defaults make 60 Hz: 148500 kHz over (1920 + 280) × (1080 + 45) pixels. An image size of 0
// mm leaves the physical size to the base block's centimetres.
struct Dtd {
    int width = 1920;
    int height = 1080;
    int clockKHz = 148500;
    int hBlank = 280;
    int vBlank = 45;
    int widthMm = 0;
    int heightMm = 0;
};

// A DisplayID detailed timing (type I or VII): 20 bytes, every size stored less one.
struct IdTiming {
    int width = 0;
    int height = 0;
    int clock = 0; // in the block's unit: 10 kHz for type I, kHz for type VII
    int hBlank = 160;
    int vBlank = 60;
    bool bit7 = false;
};

// The setters return the builder itself so that a case can be written as one expression, then
// copied into a table. They check no ranges: sizes, text lengths and the number of descriptors
// must fit the format.
class EdidBuilder {
public:
    EdidBuilder()
    {
        base_.fill(0);
        // The fixed signature an EDID opens with; a later test changes one of these bytes and
        // expects NotEdid.
        const std::uint8_t header[] = {0x00, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x00};
        std::copy(std::begin(header), std::end(header), base_.begin());
        Maker("QQA").Version(1, 4);
        // In bits 1 011 0101: the digital flag, the colour depth, the interface. Only version 1.4
        // gives the lower seven bits this meaning, so the version set above matters.
        base_[20] = 0xb5; // digital, 10 bits, DisplayPort
        // Width and height in centimetres, read back as 600 × 340 mm when nothing more exact is
        // given.
        base_[21] = 60;
        base_[22] = 34;
        // Stored as gamma × 100 − 100, so 120 gives (120 + 100) / 100.
        base_[23] = 120; // gamma 2.2
    }

    EdidBuilder& Maker(const char* code)
    {
        // Three letters of five bits each, A being 1. QQA is 17, 17, 1, packed as 0x4621 and
        // stored high byte first, unlike the little-endian numbers elsewhere in the block.
        const int packed = ((code[0] - '@') << 10) | ((code[1] - '@') << 5) | (code[2] - '@');
        base_[8] = static_cast<std::uint8_t>(packed >> 8);
        base_[9] = static_cast<std::uint8_t>(packed);
        return *this;
    }
    EdidBuilder& Version(int major, int minor)
    {
        base_[18] = static_cast<std::uint8_t>(major);
        base_[19] = static_cast<std::uint8_t>(minor);
        return *this;
    }
    EdidBuilder& Byte(std::size_t index, int value)
    {
        // Bytes 126 and 127 cannot be set this way, since Bytes() overwrites them with the
        // extension count and the checksum.
        base_[index] = static_cast<std::uint8_t>(value);
        return *this;
    }
    EdidBuilder& NumericSerial(std::uint32_t serial)
    {
        // Low byte first: 299500 is 0x000491ec, stored as ec 91 04 00.
        for (int i = 0; i < 4; ++i)
            base_[12 + i] = static_cast<std::uint8_t>(serial >> (8 * i));
        return *this;
    }
    // Text as a monitor sends it: the bytes given, then a line feed and spaces if room is left.
    EdidBuilder& Text(int tag, const std::string& text, bool terminate = true)
    {
        // The first three bytes stay 0. A zero pixel clock there is what tells a text descriptor
        // from a detailed timing.
        std::uint8_t* d = NextDescriptor();
        d[3] = static_cast<std::uint8_t>(tag);
        // The text field is bytes 5 to 17, so a text may have at most 13 characters; a longer one
        // would run on into the next descriptor.
        std::fill(d + 5, d + 18, 0x20);
        std::copy(text.begin(), text.end(), d + 5);
        if (terminate && text.size() < 13)
            d[5 + text.size()] = 0x0a;
        return *this;
    }
    EdidBuilder& Timing(const Dtd& t)
    {
        std::uint8_t* d = NextDescriptor();
        // The clock is in units of 10 kHz, low byte first: 148500 kHz becomes 14850, or 0x3a02,
        // stored as 02 3a.
        d[0] = static_cast<std::uint8_t>(t.clockKHz / 10);
        d[1] = static_cast<std::uint8_t>((t.clockKHz / 10) >> 8);
        d[2] = static_cast<std::uint8_t>(t.width);
        d[3] = static_cast<std::uint8_t>(t.hBlank);
        // Sizes have 12 bits: the low eight get a byte of their own and the high four share one
        // with their neighbour. Width 3840 (0xf00) with blanking 160 (0x0a0) gives 00, a0 and f0.
        d[4] = static_cast<std::uint8_t>(((t.width >> 8) << 4) | (t.hBlank >> 8));
        d[5] = static_cast<std::uint8_t>(t.height);
        d[6] = static_cast<std::uint8_t>(t.vBlank);
        d[7] = static_cast<std::uint8_t>(((t.height >> 8) << 4) | (t.vBlank >> 8));
        d[12] = static_cast<std::uint8_t>(t.widthMm);
        d[13] = static_cast<std::uint8_t>(t.heightMm);
        d[14] = static_cast<std::uint8_t>(((t.widthMm >> 8) << 4) | (t.heightMm >> 8));
        return *this;
    }
    // A CTA-861 extension with the data blocks given whole (tag and length byte first).
    EdidBuilder& Cta(const std::vector<std::uint8_t>& dataBlocks)
    {
        Block block{};
        block[0] = 0x02;
        block[1] = 3;
        // The offset at which the data blocks end, counted from the start of the extension. Four
        // bytes of blocks give 8, and none gives 4.
        block[2] = static_cast<std::uint8_t>(4 + dataBlocks.size());
        std::copy(dataBlocks.begin(), dataBlocks.end(), block.begin() + 4);
        extensions_.push_back(block);
        return *this;
    }
    // A DisplayID extension of the given version with the data blocks given whole.
    EdidBuilder& DisplayId(int version, const std::vector<std::uint8_t>& dataBlocks)
    {
        Block block{};
        block[0] = 0x70;
        block[1] = static_cast<std::uint8_t>(version);
        // Counts the data blocks alone. Bytes 3 and 4 of the header stay 0, and the blocks start
        // after them at byte 5.
        block[2] = static_cast<std::uint8_t>(dataBlocks.size());
        std::copy(dataBlocks.begin(), dataBlocks.end(), block.begin() + 5);
        extensions_.push_back(block);
        return *this;
    }
    EdidBuilder& BlockMap()
    {
        // The map lists no extensions; it only stands between the base block and a later
        // extension, which the reader must still reach.
        Block block{};
        block[0] = 0xf0;
        extensions_.push_back(block);
        return *this;
    }
    EdidBuilder& BreakChecksum()
    {
        breakChecksum_ = true;
        return *this;
    }

    std::vector<std::uint8_t> Bytes() const
    {
        // Working on a copy lets a const builder from a case table be read. The count has to be in
        // place before the checksum is summed.
        Block base = base_;
        base[126] = static_cast<std::uint8_t>(extensions_.size());
        std::vector<Block> blocks{base};
        blocks.insert(blocks.end(), extensions_.begin(), extensions_.end());
        std::vector<std::uint8_t> bytes;
        for (Block& block : blocks) {
            unsigned sum = 0;
            for (int i = 0; i < 127; ++i)
                sum += block[i];
            // Makes the 128 bytes sum to 0 modulo 256: a sum of 1000 leaves 232, so the byte is
            // 24. A remainder of 0 gives 256, which the cast turns into 0.
            block[127] = static_cast<std::uint8_t>(256 - sum % 256);
            bytes.insert(bytes.end(), block.begin(), block.end());
        }
        // Only the base block's checksum byte changes, so each field still decodes as before.
        if (breakChecksum_)
            bytes[127] ^= 0x01;
        return bytes;
    }

private:
    // Slots start at bytes 54, 72, 90 and 108, so at most four calls fit. Texts and timings share
    // them in call order, which decides the timing that comes first.
    std::uint8_t* NextDescriptor() { return &base_[54 + 18 * descriptors_++]; }

    Block base_{};
    std::vector<Block> extensions_;
    int descriptors_ = 0;
    bool breakChecksum_ = false;
};

std::vector<std::uint8_t> DisplayParameters(int tag, int revision, int imageW, int imageH, int width, int height)
{
    // After tag and revision comes the payload length, 12, without the three header bytes. The
    // image size is in tenths of a millimetre, so 5971 means 597.1 mm. The pixel counts are stored
    // as they are, not less one as in the timings.
    return {static_cast<std::uint8_t>(tag),
            static_cast<std::uint8_t>(revision),
            12,
            static_cast<std::uint8_t>(imageW),
            static_cast<std::uint8_t>(imageW >> 8),
            static_cast<std::uint8_t>(imageH),
            static_cast<std::uint8_t>(imageH >> 8),
            static_cast<std::uint8_t>(width),
            static_cast<std::uint8_t>(width >> 8),
            static_cast<std::uint8_t>(height),
            static_cast<std::uint8_t>(height >> 8),
            0,
            0,
            0,
            0};
}

std::vector<std::uint8_t> IdTimings(int tag, int revision, const std::vector<IdTiming>& timings)
{
    std::vector<std::uint8_t> block{static_cast<std::uint8_t>(tag), static_cast<std::uint8_t>(revision),
                                    static_cast<std::uint8_t>(20 * timings.size())};
    for (const IdTiming& t : timings) {
        const auto le16 = [&block](int value) {
            block.push_back(static_cast<std::uint8_t>(value));
            block.push_back(static_cast<std::uint8_t>(value >> 8));
        };
        // Three bytes, low first, holding the clock less one: 53325 becomes 53324, or 0x00d04c,
        // stored as 4c d0 00.
        const int clock = t.clock - 1;
        block.push_back(static_cast<std::uint8_t>(clock));
        block.push_back(static_cast<std::uint8_t>(clock >> 8));
        block.push_back(static_cast<std::uint8_t>(clock >> 16));
        block.push_back(t.bit7 ? 0x80 : 0x00);
        le16(t.width - 1);
        le16(t.hBlank - 1);
        // This pair and the last one are the same in each timing. They fill it up to its 20 bytes,
        // and no expected value is worked out from them.
        le16(47);
        le16(31);
        le16(t.height - 1);
        le16(t.vBlank - 1);
        le16(2);
        le16(5);
    }
    return block;
}

// The fold appends the parts from left to right, so the blocks keep the order of the arguments.
template <typename... Parts> std::vector<std::uint8_t> Join(const Parts&... parts)
{
    std::vector<std::uint8_t> out;
    (out.insert(out.end(), parts.begin(), parts.end()), ...);
    return out;
}

EdidInfo Read(const EdidBuilder& builder)
{
    const std::vector<std::uint8_t> bytes = builder.Bytes();
    // The list path is meant not to exist, so that a maker list installed on the machine cannot
    // change the manufacturer and the three-letter code stands in for the name.
    EdidResult result = ReadEdid(bytes, "/nonexistent/pnp.ids");
    EXPECT_FALSE(result.error);
    // EXPECT_FALSE does not stop the test, so a failed read goes on with an empty EdidInfo instead
    // of reading an empty optional.
    return result.info.value_or(EdidInfo{});
}

TEST(EdidReader, TextFieldsAreTrimmedAndTheSerialFallsBackToTheNumber)
{
    struct Case {
        const char* what;
        EdidBuilder edid;
        std::string name;
        std::string serial;
    };
    // The last case leaves the serial number bytes at 0, which must count as no serial and not as
    // the text 0.
    const Case cases[] = {
        {"short texts end at the line feed", EdidBuilder().Text(0xfc, "U4919DW").Text(0xff, "73MXTY2"), "U4919DW",
         "73MXTY2"},
        {"thirteen characters fill the field", EdidBuilder().Text(0xfc, "ABCDEFGHIJKLM", false), "ABCDEFGHIJKLM", ""},
        {"padding spaces without a line feed", EdidBuilder().Text(0xfc, "LCD   ", false), "LCD", ""},
        {"no text serial: the number", EdidBuilder().Text(0xfc, "X").NumericSerial(299500), "X", "299500"},
        {"the text serial wins", EdidBuilder().Text(0xff, "S1").NumericSerial(7), "", "S1"},
        {"neither: none", EdidBuilder(), "", ""},
    };
    for (const Case& c : cases) {
        const EdidInfo info = Read(c.edid);
        EXPECT_EQ(info.displayName, c.name) << c.what;
        EXPECT_EQ(info.Serial(), c.serial) << c.what;
    }
}

TEST(EdidReader, BaseBlockOfVersionsOneThreeAndOneFour)
{
    const EdidInfo v14 = Read(EdidBuilder().Maker("QQB").Byte(10, 0x01).Byte(11, 0x24).Byte(16, 39).Byte(17, 29));
    EXPECT_EQ(v14.pnpId, "QQB");
    EXPECT_EQ(v14.manufacturer, "QQB"); // no list to find the name in
    // Bytes 10 and 11 are low byte first. The year below is counted from 1990: 29 gives 2019.
    EXPECT_EQ(v14.productCode, 0x2401);
    EXPECT_EQ(v14.week, 39);
    EXPECT_EQ(v14.year, 2019);
    EXPECT_EQ(v14.versionMinor, 4);
    EXPECT_TRUE(v14.digital);
    EXPECT_EQ(v14.bitsPerColour, 10);
    EXPECT_EQ(v14.interface, "DisplayPort");
    ASSERT_TRUE(v14.gamma);
    EXPECT_DOUBLE_EQ(*v14.gamma, 2.2);

    // The same input byte means nothing past "digital" in 1.3; a zero height is no ratio there.
    const EdidInfo v13 = Read(EdidBuilder().Version(1, 3).Byte(22, 0).Byte(16, 0xff).Byte(23, 0xff));
    EXPECT_TRUE(v13.digital);
    EXPECT_EQ(v13.bitsPerColour, 0);
    EXPECT_EQ(v13.interface, "");
    EXPECT_FALSE(v13.aspectRatio);
    // Week 0xff says that the year is a model year, and gamma byte 0xff says that no gamma is
    // given.
    EXPECT_TRUE(v13.modelYear);
    EXPECT_FALSE(v13.gamma);

    // In 1.4 one size of 0 makes the other a ratio: 79 is 16:9 landscape.
    const EdidInfo ratio = Read(EdidBuilder().Byte(21, 79).Byte(22, 0));
    ASSERT_TRUE(ratio.aspectRatio);
    // The ratio is (79 + 99) / 100. With a ratio in place of a size there are no millimetres to
    // report.
    EXPECT_DOUBLE_EQ(*ratio.aspectRatio, 1.78);
    EXPECT_FALSE(ratio.PhysicalSizeMm());
}

TEST(EdidReader, ChromaticityIsTheTenBitCodeOver1024RoundedToFourDecimals)
{
    // Red x 0b1010100000 = 672 (0.65625), red y 341; blue y 70 (0.068359375); white 320, 337.
    const EdidInfo info = Read(EdidBuilder()
                                   .Byte(25, 0b0001'0000)
                                   .Byte(26, 0b0010'0001)
                                   .Byte(27, 168)
                                   .Byte(28, 85)
                                   .Byte(32, 17)
                                   .Byte(33, 80)
                                   .Byte(34, 84));
    // Bytes 27 to 34 hold the high eight bits of each code, bytes 25 and 26 the low two. Red y is
    // 85 × 4 + 1 = 341, and blue y is 17 × 4 + 2 = 70. The points come in the order red, green,
    // blue, white.
    ASSERT_TRUE(info.primaries);
    const auto& p = *info.primaries;
    EXPECT_DOUBLE_EQ(p[0].x, 0.6563);
    EXPECT_DOUBLE_EQ(p[0].y, 0.333);
    EXPECT_DOUBLE_EQ(p[2].y, 0.0684);
    EXPECT_DOUBLE_EQ(p[3].x, 0.3125);
    EXPECT_DOUBLE_EQ(p[3].y, 0.3291);
    EXPECT_FALSE(Read(EdidBuilder()).primaries) << "ten zero bytes are no primaries";
}

TEST(EdidReader, NativeModeFollowsTheOneRule)
{
    const Dtd uhd{3840, 2160, 533250, 160, 62, 600, 340};
    const Dtd fhd{1920, 1080, 148500, 280, 45, 521, 293};
    struct Case {
        const char* what;
        EdidBuilder edid;
        int width;
        int height;
        double hz; // 0: none
        NativeModeSource source;
    };
    // The order of sources shows in the rows: a larger DisplayID size wins even over a timing
    // marked preferred, a preferred DisplayID timing over the base block, and the CTA format
    // serves when no timing does. Rates are clock over total pixels with blanking, as 594 MHz /
    // (4400 × 2250) = 60. In the CTA row 0x43 means a video block of three bytes, and 0x90 is the
    // native flag with format 16.
    const Case cases[] = {
        {"several detailed timings: the first", EdidBuilder().Timing(fhd).Timing(uhd), 1920, 1080, 60,
         NativeModeSource::DetailedTiming},
        {"a timing of no pixels is passed over", EdidBuilder().Timing(Dtd{0, 0}).Timing(uhd), 3840, 2160,
         533250e3 / (4000.0 * 2222), NativeModeSource::DetailedTiming},
        {"a DisplayID 1.2 size beyond the base block, its rate from a timing of that size",
         EdidBuilder().Timing(uhd).DisplayId(
             0x12, Join(DisplayParameters(0x01, 0, 6994, 3934, 7680, 4320),
                        IdTimings(0x03, 0, {{3840, 2160, 53325, 160, 62, true}, {7680, 4320, 207360, 320, 80}}))),
         7680, 4320, 207360e4 / (8000.0 * 4400), NativeModeSource::DisplayId},
        {"a DisplayID size without a timing of that size has no rate",
         EdidBuilder().Timing(fhd).DisplayId(0x13, DisplayParameters(0x01, 0, 0, 0, 5120, 1440)), 5120, 1440, 0,
         NativeModeSource::DisplayId},
        {"a preferred DisplayID timing over the base block's, reached past a block map",
         EdidBuilder().Timing(fhd).BlockMap().DisplayId(
             0x12, IdTimings(0x03, 0, {{2560, 1440, 24150, 160, 41}, {5120, 1440, 46900, 160, 41, true}})),
         5120, 1440, 46900e4 / (5280.0 * 1481), NativeModeSource::DisplayIdTiming},
        {"DisplayID 2.0 type VII of revision 0: bit 7 is preferred",
         EdidBuilder().Timing(fhd).DisplayId(0x20, IdTimings(0x22, 0, {{3840, 2160, 594000, 560, 90, true}})), 3840,
         2160, 60, NativeModeSource::DisplayIdTiming},
        {"type VII of revision 2: bit 7 is YCbCr 4:2:0, not preferred",
         EdidBuilder().Timing(fhd).DisplayId(0x20, IdTimings(0x22, 2, {{3840, 2160, 594000, 560, 90, true}})), 1920,
         1080, 60, NativeModeSource::DetailedTiming},
        {"no detailed timing: the CTA video format marked native", EdidBuilder().Cta({0x43, 0x04, 0x90, 0x61}), 1920,
         1080, 60, NativeModeSource::CtaVic},
    };
    for (const Case& c : cases) {
        const auto native = Read(c.edid).NativeMode();
        ASSERT_TRUE(native) << c.what;
        EXPECT_EQ(native->width, c.width) << c.what;
        EXPECT_EQ(native->height, c.height) << c.what;
        EXPECT_EQ(native->source, c.source) << c.what;
        // A size without a known rate must leave the rate empty; a stored 0 would fail here.
        if (c.hz == 0)
            EXPECT_FALSE(native->refreshHz) << c.what;
        else
            EXPECT_NEAR(native->refreshHz.value_or(0), c.hz, 1e-9) << c.what;
    }
    EXPECT_FALSE(Read(EdidBuilder().Cta({0x42, 0x04, 0x61})).NativeMode()) << "no flag, no timing: unknown";
}

TEST(EdidReader, PhysicalSizeFromDisplayIdElseTheNativeTimingElseCentimetres)
{
    const Dtd panel{2560, 1440, 241500, 160, 41, 597, 336};
    // Both sources give a size here, and the finer one in tenths of a millimetre must win over the
    // timing's whole 597 × 336.
    EXPECT_EQ(Read(EdidBuilder().Timing(panel).DisplayId(0x12, DisplayParameters(0x01, 0, 5971, 3359, 2560, 1440)))
                  .PhysicalSizeMm(),
              (std::array<double, 2>{597.1, 335.9}));
    EXPECT_EQ(Read(EdidBuilder().Timing(panel)).PhysicalSizeMm(), (std::array<double, 2>{597, 336}));
    // The default timing carries no image size, so the base block's 60 × 34 cm is what remains.
    EXPECT_EQ(Read(EdidBuilder().Timing(Dtd{})).PhysicalSizeMm(), (std::array<double, 2>{600, 340}));
}

TEST(EdidReader, CtaHdrStaticMetadataAndColorimetry)
{
    // EOTFs SDR and PQ; maximum code 96 (50 × 2³ = 400), frame average 64 (200), minimum 0.
    const EdidInfo full = Read(
        EdidBuilder().Timing(Dtd{}).Cta({0xe6, 0x06, 0b0000'0101, 0x01, 96, 64, 0, 0xe3, 0x05, 0b1100'0000, 0x80}));
    // 0xe6 and 0xe3 are extended blocks of six and three bytes, and the next byte, 6 or 5, tells
    // HDR metadata from colorimetry. EOTF bits 0 and 2 are set. The luminance codes stand for 50 ×
    // 2^(code / 32).
    ASSERT_TRUE(full.hdr);
    EXPECT_EQ(full.hdr->eotfs, (std::vector<std::string>{"traditional-sdr", "pq"}));
    EXPECT_DOUBLE_EQ(full.hdr->maxLuminance.value_or(0), 400);
    EXPECT_DOUBLE_EQ(full.hdr->maxFrameAverageLuminance.value_or(0), 200);
    // Asserted first because a minimum of 0 is a real value here, and value_or(0) would hide a
    // missing one.
    ASSERT_TRUE(full.hdr->minLuminance);
    EXPECT_DOUBLE_EQ(*full.hdr->minLuminance, 0);
    EXPECT_EQ(full.colorimetry, (std::vector<std::string>{"BT2020YCC", "BT2020RGB", "DCI-P3"}));

    // Minimum code 255 of a 400 maximum: 400 × 1² ÷ 100. A block cut after the EOTFs carries none.
    const EdidInfo minimum = Read(EdidBuilder().Cta({0xe6, 0x06, 0x0f, 0x01, 96, 64, 255}));
    EXPECT_DOUBLE_EQ(minimum.hdr->minLuminance.value_or(-1), 4);
    EXPECT_EQ(minimum.hdr->eotfs.size(), 4u);
    const EdidInfo bare = Read(EdidBuilder().Cta({0xe3, 0x06, 0x04, 0x01}));
    // The block's length of 3 ends it before the luminance bytes, so these must be absent and not
    // 0.
    ASSERT_TRUE(bare.hdr);
    EXPECT_FALSE(bare.hdr->maxLuminance);
    EXPECT_FALSE(bare.hdr->maxFrameAverageLuminance);
    EXPECT_FALSE(bare.hdr->minLuminance);
}

TEST(EdidReader, ABadChecksumIsReadAndReportedAShortEdidIsRefused)
{
    // Read also expects no error, so this shows that a wrong checksum only clears the flag.
    const EdidInfo broken = Read(EdidBuilder().Text(0xfc, "Panel").BreakChecksum());
    EXPECT_FALSE(broken.checksumsOk);
    EXPECT_EQ(broken.displayName, "Panel");
    EXPECT_TRUE(Read(EdidBuilder()).checksumsOk);

    std::vector<std::uint8_t> bytes = EdidBuilder().Cta({}).Bytes();
    // The base block announces one extension, so 256 bytes are due and 255 are cut short. With 127
    // there is not even a base block, which is a different error.
    EXPECT_EQ(ReadEdid(std::span(bytes).first(255)).error, EdidError::Truncated);
    EXPECT_EQ(ReadEdid(std::span(bytes).first(127)).error, EdidError::NotEdid);
    bytes[1] = 0;
    EXPECT_EQ(ReadEdid(bytes).error, EdidError::NotEdid);
    // Bytes past the blocks the count asks for are not read.
    std::vector<std::uint8_t> longer = EdidBuilder().Bytes();
    longer.resize(512, 0xee);
    // The extension count is 0, so one block is kept of the 512 bytes.
    EXPECT_EQ(ReadEdid(longer).info->bytes.size(), 128u);
}

TEST(EdidReader, MakerNameFromThePnpList)
{
    const std::string list = testing::TempDir() + "/pnp.ids";
    FILE* file = std::fopen(list.c_str(), "w");
    ASSERT_TRUE(file);
    // The first entry differs from the builder's default maker, QQA, only in its last character,
    // so a match on less than the whole code would pick the wrong name.
    std::fputs("QQ@\tNot it\nQQA\tQuiet Panels Ltd.\n", file);
    // Closing writes out the buffered text; until then ReadEdid could find the list empty.
    std::fclose(file);
    const std::vector<std::uint8_t> bytes = EdidBuilder().Bytes();
    EXPECT_EQ(ReadEdid(bytes, list).info->manufacturer, "Quiet Panels Ltd.");
}

} // namespace
