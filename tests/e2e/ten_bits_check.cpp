// Judges a screenshot of the full-screen "gradient-10" picture, as `xwd -root -silent` writes it,
// against what a display carrying a given number of bits per channel must show.
//
//   ten_bits_check SHOT.xwd CARRIED [--legend]
//
// CARRIED is 10 or 8: the bits per channel the picture is expected to have reached the X server
// with. The screenshot's own fields may be wider than CARRIED (an 8-bit window on a depth-30
// server); an 8-bit code c then reads back widened to (c << 2) | (c >> 6), as the server widens
// it.
//
// Outside the legend (bottom left, at most 60 % of the width by 64 rows) every pixel must equal
// the model, worked out here on its own: column x has the level v = floor(1024 x / W); each of
// the four bands (grey, red, green, blue, rows [floor(j H / 4), floor((j + 1) H / 4))) shows v in
// its upper half (its first floor(h / 2) rows) and v with its two lowest bits cleared below; an
// 8-bit picture shows v >> 2 in both. The first row of each half must hold 1024 (upper, ten bits)
// or 256 distinct levels of the band's channel. With --legend the legend too must equal the
// program's own rendering into a picture of CARRIED bits, whose title says how many bits it
// hands to the display.
//
//   ten_bits_check SHOT.xwd --view
//
// judges a screenshot of the program's window, whose view shows gradient-10 over the window's
// width: it must equal, legend and all, the program's own 10-bit rendering at the view's size.
//
// Prints what it found; exits 0 when everything holds, 1 when something does not, 2 on bad input.

#include "render/pattern_catalogue.h"
#include "surfaces/display_settings.h"
#include "surfaces/pattern_paint.h"

#include <QGuiApplication>
#include <QImage>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Field {
    int shift = 0;
    int bits = 0;
    std::uint32_t Of(std::uint32_t pixel, std::uint32_t mask) const { return (pixel & mask) >> shift; }
};

Field FieldOf(std::uint32_t mask) { return Field{std::countr_zero(mask), std::popcount(mask)}; }

struct Shot {
    int width = 0;
    int height = 0;
    std::uint32_t masks[3] = {};
    Field fields[3];
    std::vector<std::uint32_t> pixels; // row by row, host order

    std::uint32_t Pixel(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t Channel(int x, int y, int c) const { return fields[c].Of(Pixel(x, y), masks[c]); }
};

std::uint32_t BigEndian(const unsigned char* p)
{
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The file starts with 25 big-endian words; the window's name and the colour table follow, then
// the pixels in the byte order the header gives.
bool ReadShot(const char* path, Shot& shot, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.size() < 100) {
        error = "not a screenshot file: too short";
        return false;
    }
    auto word = [&](int i) { return BigEndian(bytes.data() + 4 * i); };
    const std::uint32_t headerSize = word(0), version = word(1), format = word(2), depth = word(3);
    const std::uint32_t byteOrder = word(7), bitsPerPixel = word(11), bytesPerLine = word(12);
    const std::uint32_t colours = word(19);
    shot.width = static_cast<int>(word(4));
    shot.height = static_cast<int>(word(5));
    for (int c = 0; c < 3; ++c) {
        shot.masks[c] = word(14 + c);
        shot.fields[c] = FieldOf(shot.masks[c]);
    }
    if (version != 7 || format != 2 || bitsPerPixel != 32) {
        error = "expected a version 7 ZPixmap with 32 bits per pixel";
        return false;
    }
    const std::size_t start = std::size_t{headerSize} + std::size_t{colours} * 12;
    if (shot.width <= 0 || shot.height <= 0 || bytesPerLine < 4u * shot.width ||
        bytes.size() < start + std::size_t{bytesPerLine} * shot.height) {
        error = "the pixels do not fit the file";
        return false;
    }
    std::printf("screenshot: %dx%d, depth %u, masks 0x%x 0x%x 0x%x\n", shot.width, shot.height, depth, shot.masks[0],
                shot.masks[1], shot.masks[2]);
    shot.pixels.resize(static_cast<std::size_t>(shot.width) * shot.height);
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const unsigned char* p = bytes.data() + start + std::size_t{bytesPerLine} * y + 4 * x;
            shot.pixels[static_cast<std::size_t>(y) * shot.width + x] =
                byteOrder == 0
                    ? (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0]
                    : BigEndian(p);
        }
    return true;
}

// What a channel of `bits` bits reads back for a code the picture carried in `carried` bits (never
// more than `bits`): the same code, or an 8-bit one widened as the server widens it.
std::uint32_t ReadBack(std::uint32_t code, int carried, int bits)
{
    return carried == bits ? code : (code << 2) | (code >> 6);
}

struct Model {
    int width;
    int height;
    int carried;

    int Band(int y) const
    {
        for (int j = 0; j < 3; ++j)
            if (y < static_cast<int>(static_cast<std::int64_t>(j + 1) * height / 4))
                return j;
        return 3;
    }
    bool UpperHalf(int y) const
    {
        const int j = Band(y);
        const int top = static_cast<int>(static_cast<std::int64_t>(j) * height / 4);
        const int bottom = static_cast<int>(static_cast<std::int64_t>(j + 1) * height / 4);
        return y - top < (bottom - top) / 2;
    }
    // The code of channel c (0 red, 1 green, 2 blue) at (x, y), in `carried` bits.
    std::uint32_t Code(int x, int y, int c) const
    {
        const int band = Band(y);
        if (band != 0 && band != c + 1)
            return 0;
        const std::uint32_t v = static_cast<std::uint32_t>(static_cast<std::int64_t>(1024) * x / width);
        if (carried == 8)
            return v >> 2;
        return UpperHalf(y) ? v : v & ~3u;
    }
    bool InLegend(int x, int y) const
    {
        return y >= height - 64 && static_cast<std::int64_t>(x) * 10 < static_cast<std::int64_t>(width) * 6;
    }
};

// The program's own picture: the one the full-screen window draws for a picture of `carried`
// bits, legend and all.
QImage ProgramPicture(int width, int height, int carried)
{
    QImage picture(width, height, carried == 10 ? QImage::Format_RGB30 : QImage::Format_RGB32);
    picture.fill(Qt::black);
    DisplaySettings settings;
    settings.pattern = Pattern::Gradient10;
    DrawSettingsPattern(picture, settings, MapMode::Anisotropic, width);
    return picture;
}

std::uint32_t PictureCode(const QImage& picture, int x, int y, int c)
{
    const std::uint32_t word = reinterpret_cast<const std::uint32_t*>(picture.constScanLine(y))[x];
    if (picture.format() == QImage::Format_RGB30)
        return (word >> (20 - 10 * c)) & 0x3ff;
    return (word >> (16 - 8 * c)) & 0xff;
}

// The rows of a screenshot of the program's window that its view of gradient-10 covers, as
// [first, last]: from the first row showing the grey ten-bit ramp over the whole width to the last
// row whose right 40 % shows the blue ramp cut to eight bits; first > last when there is none.
std::pair<int, int> ViewRows(const Shot& shot)
{
    const int width = shot.width;
    auto level = [width](int x) { return static_cast<std::uint32_t>(static_cast<std::int64_t>(1024) * x / width); };
    int first = -1;
    for (int y = 0; y < shot.height && first < 0; ++y) {
        bool grey = true;
        for (int x = 0; x < width && grey; ++x)
            grey = shot.Channel(x, y, 0) == level(x) && shot.Channel(x, y, 1) == level(x) &&
                   shot.Channel(x, y, 2) == level(x);
        if (grey)
            first = y;
    }
    if (first < 0)
        return {0, -1};
    int last = -1;
    for (int y = first; y < shot.height; ++y) {
        bool blue = true;
        for (int x = (width * 6 + 9) / 10; x < width && blue; ++x)
            blue =
                shot.Channel(x, y, 0) == 0 && shot.Channel(x, y, 1) == 0 && shot.Channel(x, y, 2) == (level(x) & ~3u);
        if (blue)
            last = y;
    }
    return {first, last};
}

} // namespace

int main(int argc, char** argv)
{
    const bool view = argc == 3 && std::strcmp(argv[2], "--view") == 0;
    if (!view && (argc < 3 || (std::strcmp(argv[2], "10") != 0 && std::strcmp(argv[2], "8") != 0) ||
                  (argc == 4 && std::strcmp(argv[3], "--legend") != 0) || argc > 4)) {
        std::fprintf(stderr, "usage: ten_bits_check SHOT.xwd 10|8 [--legend]\n"
                             "       ten_bits_check SHOT.xwd --view\n");
        return 2;
    }
    const int carried = view ? 10 : std::atoi(argv[2]);
    const bool legend = argc == 4;
    // The legend's text is drawn as the program draws it, which needs a font database, not a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    Shot shot;
    std::string error;
    if (!ReadShot(argv[1], shot, error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 2;
    }
    if (view) {
        if (shot.fields[0].bits != 10) {
            std::printf("FAIL: the window's channels have %d bits, not 10\n", shot.fields[0].bits);
            return 1;
        }
        const auto [first, last] = ViewRows(shot);
        if (first > last) {
            std::printf("FAIL: no row of the window shows the ten-bit ramp over its width above a ramp cut to "
                        "eight bits\n");
            return 1;
        }
        const QImage picture = ProgramPicture(shot.width, last - first + 1, 10);
        std::int64_t differing = 0;
        for (int y = first; y <= last; ++y)
            for (int x = 0; x < shot.width; ++x)
                for (int c = 0; c < 3; ++c)
                    if (shot.Channel(x, y, c) != PictureCode(picture, x, y - first, c)) {
                        ++differing;
                        break;
                    }
        std::printf("the view: %dx%d from row %d; pixels that differ from the program's 10-bit picture: %lld\n",
                    shot.width, last - first + 1, first, static_cast<long long>(differing));
        return differing == 0 ? 0 : 1;
    }
    bool ok = true;
    const int bits = shot.fields[0].bits;
    if (bits < carried || shot.fields[1].bits != bits || shot.fields[2].bits != bits) {
        std::printf("FAIL: the screen's channels have %d, %d and %d bits, and the picture should carry %d\n", bits,
                    shot.fields[1].bits, shot.fields[2].bits, carried);
        return 1;
    }

    const Model model{shot.width, shot.height, carried};
    std::int64_t wrong = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            if (model.InLegend(x, y))
                continue;
            for (int c = 0; c < 3; ++c) {
                const std::uint32_t expected = ReadBack(model.Code(x, y, c), carried, bits);
                const std::uint32_t got = shot.Channel(x, y, c);
                if (got != expected) {
                    if (++wrong <= 5)
                        std::printf("pixel (%d, %d) channel %d: %u, the model says %u\n", x, y, c, got, expected);
                    break;
                }
            }
        }
    std::printf("pixels outside the legend that differ from the model: %lld\n", static_cast<long long>(wrong));
    ok = ok && wrong == 0;

    static const char* const kBands[] = {"grey", "red", "green", "blue"};
    for (int j = 0; j < 4; ++j) {
        const int top = static_cast<int>(static_cast<std::int64_t>(j) * shot.height / 4);
        const int bottom = static_cast<int>(static_cast<std::int64_t>(j + 1) * shot.height / 4);
        const int channel = j == 0 ? 0 : j - 1;
        for (const bool upper : {true, false}) {
            const int y = upper ? top : top + (bottom - top) / 2;
            std::set<std::uint32_t> levels;
            for (int x = 0; x < shot.width; ++x)
                levels.insert(shot.Channel(x, y, channel));
            const std::size_t expected = upper && carried == 10 ? 1024 : 256;
            std::printf("%s band, %s half (row %d): %zu levels\n", kBands[j], upper ? "upper" : "lower", y,
                        levels.size());
            if (levels.size() != expected) {
                std::printf("FAIL: expected %zu levels\n", expected);
                ok = false;
            }
        }
    }

    if (legend) {
        const QImage picture = ProgramPicture(shot.width, shot.height, carried);
        std::int64_t differing = 0;
        for (int y = shot.height - 64; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x)
                for (int c = 0; c < 3; ++c)
                    if (shot.Channel(x, y, c) != ReadBack(PictureCode(picture, x, y, c), carried, bits)) {
                        ++differing;
                        break;
                    }
        std::printf("legend pixels that differ from the program's %d-bit picture: %lld\n", carried,
                    static_cast<long long>(differing));
        ok = ok && differing == 0;
    }

    std::printf(ok ? "ten_bits_check passed\n" : "FAIL: ten_bits_check\n");
    return ok ? 0 : 1;
}
