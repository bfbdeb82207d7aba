#pragma once

// What a monitor says of itself in its EDID: bytes in, plain facts out. No Qt here, so that the
// reader can be fuzzed on its own; the bytes are outside input and every length is checked.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct EdidChromaticity {
    double x = 0; // the 10-bit code ÷ 1024, rounded to 4 decimals
    double y = 0;
};

struct EdidTiming {
    std::uint64_t pixelClockHz = 0;
    int hActive = 0;
    int hBlank = 0;
    int vActive = 0;
    int vBlank = 0;
    int imageWidthMm = 0; // 0: not given
    int imageHeightMm = 0;
    bool interlaced = false;
    bool preferred = false; // DisplayID timings only: the block marks it preferred

    // Pixel clock ÷ (horizontal total × vertical total); 0 when a total is 0.
    double RefreshHz() const;
};

struct EdidShortVideoDescriptor {
    int vic = 0; // the CTA-861 video identification code
    bool native = false;
};

struct EdidHdrMetadata {
    std::vector<std::string> eotfs;     // "traditional-sdr", "traditional-hdr", "pq", "hlg"
    std::optional<double> maxLuminance; // cd/m²; nullopt where the block does not carry it
    std::optional<double> maxFrameAverageLuminance;
    std::optional<double> minLuminance;
};

struct EdidRangeLimits {
    int minVerticalHz = 0;
    int maxVerticalHz = 0;
    int minHorizontalKHz = 0;
    int maxHorizontalKHz = 0;
    int maxPixelClockMHz = 0; // 0: not given
};

enum class NativeModeSource {
    DisplayId,       // the DisplayID display parameters' native size
    DisplayIdTiming, // the first DisplayID detailed timing marked preferred
    DetailedTiming,  // the first detailed timing of the base block
    CtaVic,          // a CTA short video descriptor marked native
};

struct EdidNativeMode {
    int width = 0;
    int height = 0;
    std::optional<double> refreshHz;
    NativeModeSource source = NativeModeSource::DetailedTiming;
};

struct EdidInfo {
    // Base block.
    std::string pnpId;        // "DEL"
    std::string manufacturer; // the maker's name from the PNP list where it is found, else pnpId
    int productCode = 0;
    std::uint32_t numericSerial = 0;
    int week = 0; // 0: not given; 255 with modelYear set
    int year = 0; // of manufacture, or the model year
    bool modelYear = false;
    int versionMajor = 0;
    int versionMinor = 0;
    bool digital = false;
    int bitsPerColour = 0; // 1.4 digital only; 0: undefined
    std::string interface; // 1.4 digital only: "DVI", "HDMI-a", "HDMI-b", "MDDI", "DisplayPort", "" undefined
    int screenWidthCm = 0; // 0 with an aspect ratio, or not given
    int screenHeightCm = 0;
    std::optional<double> aspectRatio; // landscape width ÷ height when the block gives a ratio instead
    std::optional<double> gamma;
    std::optional<std::array<EdidChromaticity, 4>> primaries; // red, green, blue, white
    std::vector<EdidTiming> detailedTimings;                  // base block, in order
    std::string displayName;                                  // trimmed at 0x0A and of trailing spaces
    std::string textSerial;
    std::optional<EdidRangeLimits> rangeLimits;

    // CTA-861 extensions.
    std::vector<EdidShortVideoDescriptor> videoDescriptors;
    std::optional<EdidHdrMetadata> hdr;
    std::vector<std::string> colorimetry; // "BT2020RGB", "BT2020YCC", "DCI-P3", ...

    // DisplayID extensions.
    std::optional<int> displayIdVersion; // 0x12, 0x13, 0x20
    int displayIdNativeWidth = 0;        // display parameters; 0: not given
    int displayIdNativeHeight = 0;
    double displayIdImageWidthMm = 0; // 0: not given
    double displayIdImageHeightMm = 0;
    std::vector<EdidTiming> displayIdTimings; // type I and VII, in order

    bool checksumsOk = true;
    std::vector<std::uint8_t> bytes; // every block read

    // The text serial; else the numeric serial in decimal when it is not 0; else "".
    std::string Serial() const;
    // Width and height in mm: the DisplayID image size, else the native timing's, else the base
    // block's cm × 10; nullopt when none is known.
    std::optional<std::array<double, 2>> PhysicalSizeMm() const;
    // The native mode by the one rule: display parameters, preferred DisplayID timing, first
    // detailed timing, native CTA descriptor.
    std::optional<EdidNativeMode> NativeMode() const;
};

enum class EdidError {
    NotEdid,   // no EDID header, or shorter than one block
    Truncated, // shorter than 128 × (1 + its extension count)
};

struct EdidResult {
    std::optional<EdidInfo> info;
    std::optional<EdidError> error;
};

// Reads an EDID. The maker's name is looked up in pnpIdsPath when that file can be read.
EdidResult ReadEdid(std::span<const std::uint8_t> bytes, const std::string& pnpIdsPath = "/usr/share/hwdata/pnp.ids");

// "displayid", "displayid-timing", "detailed-timing", "cta-vic".
const char* NativeModeSourceName(NativeModeSource source);
