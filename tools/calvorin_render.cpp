// calvorin-render: draws any pattern into a PNG file, with no display.

#include "render/pattern_catalogue.h"
#include "render/render_pattern.h"
#include "render/translations.h"
#include "render/whole_number.h"
#include "render/windows1252.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>

#include <array>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// QT_TRANSLATE_NOOP just marks the text for translation; Said looks it up when it is printed. The
// text stops where PrintUsage inserts the pattern names from the catalogue.
constexpr const char* kUsageHead = QT_TRANSLATE_NOOP(
    "calvorin-render", "usage: calvorin-render --pattern P [--size WxH] [--screen-width PX] [--fit stretch|keep]\n"
                       "                      [--channels CH] [--thick] [--no-text] [--text1 T] [--text2 T]\n"
                       "                      [--frame N] [--range full|limited] [--bits 8|10] [--native WxH]\n"
                       "                      [--colour C] [--window-percent P] [--speed S] [--background L]\n"
                       "                      --output FILE.png\n"
                       "       calvorin-render --list-patterns\n"
                       "\n"
                       "  --pattern P        a pattern number or name (--list-patterns shows them all):\n");

// The defaults and value lists are typed out here. A change to the initial values in Options, or
// to the lists that --window-percent, --speed and --background are parsed against, has to be
// repeated in this text and in the matching error messages.
constexpr const char* kUsageTail = QT_TRANSLATE_NOOP(
    "calvorin-render",
    "  --size WxH         output size in pixels (default 3199x2399, one pixel per logical unit)\n"
    "  --screen-width PX  the screen width that sets the column sampling (default: the output width)\n"
    "  --fit stretch|keep stretch over the whole image like full screen (default), or keep the\n"
    "                     4:3 shape like the window, with the rest in white\n"
    "  --channels CH      the channels that are on: any of r, g, b, or none (default rgb)\n"
    "  --thick            thick lines\n"
    "  --no-text          the test card's texts off, and the panel tests' legend\n"
    "  --text1 T, --text2 T  the test card's texts (UTF-8, characters of Windows-1252 only)\n"
    "  --frame N          the frame of a test that moves, a whole number from 0 (default 0);\n"
    "                     other patterns ignore it\n"
    "  --range full|limited  the codes of the broadcast bars: full range 0-255\n"
    "                     (default) or limited range 16-235; other patterns ignore it\n"
    "  --bits 8|10        bits a channel in the file: 8 (default), or 10 for a 16-bit PNG whose\n"
    "                     samples are ten-bit codes scaled to 16 bits; only gradient-10 has\n"
    "                     ten-bit levels, every other pattern keeps its 8-bit ones\n"
    "  --native WxH       the native mode of the monitor the picture is for: where it is not\n"
    "                     --size (either way round), the panel tests' legend says the monitor scales\n"
    "  --colour C         custom-colour's colour: R,G,B (0 to 255 each) or #RRGGBB\n"
    "                     (default 128,128,128)\n"
    "  --window-percent P the white window's share of the area: 1, 2, 5, 10, 18, 25, 50 or 100\n"
    "                     (default 10); with custom-colour, the colour is drawn in that window\n"
    "  --speed S          motion-bars' slowest square in pixels a frame: 1, 2, 3, 4, 6, 8, 12,\n"
    "                     16, 24 or 32 (default 4; the others move at 2S and 4S)\n"
    "  --background L     motion-bars' background: 0, 64 (default), 128 or 192\n"
    "  --output FILE.png  the file to write\n"
    "  --list-patterns    print every pattern as number, name and title, tab-separated\n"
    "\n");

// After the options: which patterns are drawn in device pixels, their numbers from the catalogue.
constexpr const char* kUsageNotes = QT_TRANSLATE_NOOP(
    "calvorin-render", "The panel tests (%1), the tests that move (%2) and the broadcast bars (%3)\n"
                       "are drawn one pixel per pixel over the whole --size; --fit, --screen-width and --thick do not\n"
                       "change them. The broadcast bars are drawn in full range unless --range says. Nothing is\n"
                       "measured here, so the legend of a test that moves gives its speeds at 60 Hz.\n");

// A text of the tool in the user's language, its %1, %2... replaced by the arguments' own bytes
// (a file name or a pattern argument is shown as it was typed).
std::string Said(const char* source, std::initializer_list<std::string_view> arguments = {})
{
    // The context must be the same string as in the QT_TRANSLATE_NOOP marks, or the lookup finds
    // no translation.
    return TranslatedWith("calvorin-render", source, arguments);
}

// A family's numbers: "first to last" for three or more without a gap, otherwise each one.
std::string NumbersOf(PatternFamily family)
{
    std::vector<std::int32_t> numbers;
    for (const PatternInfo& entry : AllPatterns())
        if (entry.family == family)
            numbers.push_back(entry.number);
    // front() and back() below need at least one element.
    if (numbers.empty())
        return {};
    // Relies on the catalogue listing a family in ascending order. For 5, 6, 7 the span 7 - 5 + 1
    // = 3 equals the count, giving "5 to 7"; for 5, 6, 8 the span is 4 against a count of 3, so
    // each number is listed. A pair such as 5, 6 is listed too, being too short for a range.
    const bool run = numbers.back() - numbers.front() + 1 == static_cast<std::int32_t>(numbers.size());
    if (run && numbers.size() > 2)
        return Said(QT_TRANSLATE_NOOP("calvorin-render", "%1 to %2"),
                    {std::to_string(numbers.front()), std::to_string(numbers.back())});
    std::string list;
    for (std::int32_t number : numbers)
        list += (list.empty() ? "" : ", ") + std::to_string(number);
    return list;
}

// The usage, with the pattern names wrapped from the table.
void PrintUsage()
{
    std::fputs(Said(kUsageHead).c_str(), stdout);
    std::string line = "                    ";
    for (const PatternInfo& entry : AllPatterns()) {
        // The comma is joined to the name before measuring, so it counts towards the line width.
        // The last entry is recognised by its address, which works because the loop variable is a
        // reference into the table and not a copy.
        const std::string name = std::string(entry.name) + (&entry == &AllPatterns().back() ? "" : ",");
        // The 1 is the space put before the name. A line may reach 96 characters, and the name
        // that would pass that starts the next one.
        if (line.size() + 1 + name.size() > 96) {
            std::printf("%s\n", line.c_str());
            line = "                    ";
        }
        line += " " + name;
    }
    // The loop prints a line when the next name does not fit, so the last line is still pending
    // here.
    std::printf("%s\n", line.c_str());
    std::fputs(Said(kUsageTail).c_str(), stdout);
    // The order of the arguments is the order of %1, %2 and %3 in kUsageNotes: panel, motion,
    // broadcast.
    std::fputs(Said(kUsageNotes, {NumbersOf(PatternFamily::Panel), NumbersOf(PatternFamily::Motion),
                                  NumbersOf(PatternFamily::Broadcast)})
                   .c_str(),
               stdout);
}

void ListPatterns()
{
    // The names and titles are printed with an explicit length, so they need no terminating zero;
    // printf wants that length as an int.
    for (const PatternInfo& entry : AllPatterns())
        std::printf("%d\t%.*s\t%.*s\n", entry.number, static_cast<int>(entry.name.size()), entry.name.data(),
                    static_cast<int>(entry.title.size()), entry.title.data());
}

// At this limit on both sides the image takes 16384 x 16384 x 4 bytes, which is 1 GiB, and the
// 16-bit copy another 2 GiB at 8 bytes a pixel. Running out of memory is therefore a case that
// main has to report.
constexpr int kMaxSide = 16384;

// What the command line asks for, starting from the defaults. A repeated option overwrites the
// earlier value, so the last one counts. The pattern and the output file have no default, and main
// refuses to go on without them.
struct Options {
    std::optional<std::int32_t> pattern;
    int width = 3199;
    int height = 2399;
    // Empty means the output width. That is resolved after all the arguments are read, so --size
    // may come later on the command line.
    std::optional<int> screenWidth;
    bool keepShape = false;
    bool red = true, green = true, blue = true;
    bool thick = false;
    bool textOn = true;
    std::string text1 = "Calvorin";
    std::string text2 = "\xA9Sollumar";
    std::string output;
    std::int64_t frame = 0;
    VideoRange range = VideoRange::Full;
    int bits = 8;
    std::optional<std::pair<int, int>> native;
    TestChoices choices;
};

// Shared by --size, --native and --screen-width, so the same bounds hold for all three.
constexpr WholeNumberRange kSideRange{1, kMaxSide};

// Splits at the first lower-case x, so "640X480" is refused. Both halves are parsed before either
// output is written, which leaves width and height untouched on failure.
bool ParseSize(std::string_view text, int& width, int& height)
{
    const auto x = text.find('x');
    if (x == std::string_view::npos)
        return false;
    const auto w = kSideRange.Parse(text.substr(0, x)), h = kSideRange.Parse(text.substr(x + 1));
    if (!w || !h)
        return false;
    // The parsed values fit an int, as the range ends at 16384.
    width = static_cast<int>(*w);
    height = static_cast<int>(*h);
    return true;
}

// Starts with everything off, unlike the flags in Options, so that parsing can switch on what is
// named and "none" needs no further work.
struct Channels {
    bool red = false, green = false, blue = false;
};

// "none", or each of r, g and b at most once; nullopt for anything else.
std::optional<Channels> ParseChannels(std::string_view text)
{
    Channels channels;
    if (text == "none")
        return channels;
    if (text.empty())
        return std::nullopt;
    for (char c : text) {
        // Points at the flag for this letter, or at nothing for an unknown one. A flag that is
        // already set means a repeated letter: "rgr" fails at its second r, while "bgr" passes
        // because the order does not matter.
        bool* channel = c == 'r' ? &channels.red : c == 'g' ? &channels.green : c == 'b' ? &channels.blue : nullptr;
        if (!channel || *channel)
            return std::nullopt;
        *channel = true;
    }
    return channels;
}

// Reads the argument as UTF-8 whatever the locale, unlike the output file name, which main decodes
// with the local encoding. The result is empty when a character has no place in Windows-1252.
std::optional<std::string> ParseText(const char* argument) { return UnicodeToWindows1252(QString::fromUtf8(argument)); }

// Qt's own chatter (a missing runtime directory and the like) is not the tool's to report.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Debug, info and warning messages are dropped; critical and fatal ones still reach stderr
    // under the tool's name.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "calvorin-render: %s\n", qPrintable(message));
}

// The image with 16 bits a channel and no alpha: ten-bit levels scaled exactly, round(v * 65535 /
// 1023) half up, 8-bit ones times 257. Qt's own conversions repeat the top bits instead, which
// misses the exact value for a quarter of the ten-bit codes.
QImage SixteenBitImage(const QImage& image)
{
    // Four 16-bit channels to a pixel, with the fourth unused, so every pixel is 8 bytes and can
    // be written as a QRgba64.
    QImage wide(image.size(), QImage::Format_RGBX64);
    if (wide.isNull())
        return wide; // out of memory: nothing is written
    const bool tenBit = image.format() == QImage::Format_RGB30;
    // Adding half the divisor before dividing rounds half up; both sides are doubled to keep that
    // half whole. For v = 1 this is (131070 + 1023) / 2046 = 64, and for v = 1023 it is 65535. The
    // largest product, 1023 x 65535 x 2, is about 134 million and fits 32 bits.
    const auto scale10 = [](std::uint32_t v) { return static_cast<quint16>((v * 65535 * 2 + 1023) / 2046); };
    for (int y = 0; y < image.height(); ++y) {
        // RGB30 and RGB32 both store a pixel in 32 bits, so one pointer type reads either; only
        // the unpacking differs.
        const auto* from = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        auto* to = reinterpret_cast<QRgba64*>(wide.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const std::uint32_t p = from[x];
            // The shifts bind tighter than the &, so each channel is moved down and then masked.
            // RGB30 has red from bit 20, green from bit 10 and blue from bit 0; RGB32 has them
            // from bits 16, 8 and 0. Multiplying by 257 repeats the byte, so 128 (0x80) becomes
            // 0x8080 and 255 becomes 65535. The fourth channel must be 0xFFFF, as the format
            // expects opaque pixels.
            to[x] = tenBit ? QRgba64::fromRgba64(scale10(p >> 20 & 0x3FF), scale10(p >> 10 & 0x3FF), scale10(p & 0x3FF),
                                                 0xFFFF)
                           : QRgba64::fromRgba64(static_cast<quint16>((p >> 16 & 0xFF) * 257),
                                                 static_cast<quint16>((p >> 8 & 0xFF) * 257),
                                                 static_cast<quint16>((p & 0xFF) * 257), 0xFFFF);
        }
    }
    return wide;
}

// Returns the exit status so that main can report and leave in one statement. Messages go to
// stderr, which keeps them apart from the usage and the pattern list on stdout.
int Fail(const std::string& message)
{
    std::fprintf(stderr, "calvorin-render: %s\n", message.c_str());
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to happen before the QGuiApplication is built, as Qt picks its platform plugin there. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const bool hasValue = i + 1 < argc;
        auto needsValue = [&](std::string_view name) {
            return Said(QT_TRANSLATE_NOOP("calvorin-render", "%1 needs a value (see --help)"), {name});
        };
        // Acts as soon as it is reached: a bad option before it fails first, and whatever follows
        // it is not looked at.
        if (argument == "--help" || argument == "-h") {
            PrintUsage();
            return 0;
        }
        if (argument == "--list-patterns") {
            ListPatterns();
            return 0;
        }
        if (argument == "--thick") {
            options.thick = true;
        } else if (argument == "--no-text") {
            // An option that takes a value has to be named in this list and also have its own
            // branch below. The final else treats whatever is left as --output, so a name added
            // here alone would set the output file.
            options.textOn = false;
        } else if (argument == "--pattern" || argument == "--size" || argument == "--screen-width" ||
                   argument == "--fit" || argument == "--channels" || argument == "--text1" || argument == "--text2" ||
                   argument == "--output" || argument == "--frame" || argument == "--range" || argument == "--bits" ||
                   argument == "--native" || argument == "--colour" || argument == "--window-percent" ||
                   argument == "--speed" || argument == "--background") {
            if (!hasValue)
                return Fail(needsValue(argument));
            // Takes the next argument whatever it looks like, so "--text1 --thick" sets the text
            // to "--thick". Advancing i keeps the loop from reading the value as an option.
            const char* value = argv[++i];
            if (argument == "--pattern") {
                options.pattern = ParsePatternArgument(value);
                if (!options.pattern)
                    return Fail(Said(QT_TRANSLATE_NOOP("calvorin-render", "unknown pattern '%1'"), {value}));
            } else if (argument == "--size") {
                if (!ParseSize(value, options.width, options.height))
                    return Fail(Said(QT_TRANSLATE_NOOP("calvorin-render", "bad size '%1': give WxH, each from 1 to %2"),
                                     {value, std::to_string(kMaxSide)}));
            } else if (argument == "--screen-width") {
                const auto screenWidth = kSideRange.Parse(value);
                if (!screenWidth)
                    return Fail(kSideRange.Refusal(argument, value));
                options.screenWidth = static_cast<int>(*screenWidth);
            } else if (argument == "--frame") {
                // Has a lower bound alone, so the frame is kept as a 64-bit number and not
                // narrowed to int like the sizes.
                constexpr WholeNumberRange kFrames{0};
                const auto frame = kFrames.Parse(value);
                if (!frame)
                    return Fail(kFrames.Refusal(argument, value));
                options.frame = *frame;
            } else if (argument == "--colour") {
                const auto colour = ParseColourCode(value);
                if (!colour)
                    return Fail(Said(
                        QT_TRANSLATE_NOOP("calvorin-render", "bad colour '%1': give R,G,B (0 to 255 each) or #RRGGBB"),
                        {value}));
                options.choices.customColour = *colour;
            } else if (argument == "--window-percent") {
                const auto percent = ParseListed(value, kWindowPercents);
                if (!percent)
                    return Fail(Said(QT_TRANSLATE_NOOP("calvorin-render",
                                                       "bad window percent '%1': give 1, 2, 5, 10, 18, 25, 50 or 100"),
                                     {value}));
                options.choices.windowPercent = *percent;
                // Giving a percentage also moves the custom colour into the window, even when the
                // value is the default 10.
                options.choices.colourInWindow = true;
            } else if (argument == "--speed") {
                const auto speed = ParseListed(value, kMotionSpeeds);
                if (!speed)
                    return Fail(Said(
                        QT_TRANSLATE_NOOP("calvorin-render", "bad speed '%1': give 1, 2, 3, 4, 6, 8, 12, 16, 24 or 32"),
                        {value}));
                options.choices.motionSpeed = *speed;
            } else if (argument == "--background") {
                const auto background = ParseListed(value, kMotionBackgrounds);
                if (!background)
                    return Fail(Said(
                        QT_TRANSLATE_NOOP("calvorin-render", "bad background '%1': give 0, 64, 128 or 192"), {value}));
                options.choices.motionBackground = *background;
            } else if (argument == "--range") {
                const auto range = ParseVideoRange(value);
                if (!range)
                    return Fail(
                        Said(QT_TRANSLATE_NOOP("calvorin-render", "bad range '%1': give full or limited"), {value}));
                options.range = *range;
            } else if (argument == "--bits") {
                // The text is compared as it stands, so "08" or "10 " is refused.
                if (std::string_view(value) != "8" && std::string_view(value) != "10")
                    return Fail(Said(QT_TRANSLATE_NOOP("calvorin-render", "bad bits '%1': give 8 or 10"), {value}));
                options.bits = std::string_view(value) == "8" ? 8 : 10;
            } else if (argument == "--native") {
                // Parsed into locals first, so options.native is set as a pair after both sides
                // have proved valid.
                int width = 0, height = 0;
                if (!ParseSize(value, width, height))
                    return Fail(
                        Said(QT_TRANSLATE_NOOP("calvorin-render", "bad native mode '%1': give WxH, each from 1 to %2"),
                             {value, std::to_string(kMaxSide)}));
                options.native = std::pair(width, height);
            } else if (argument == "--fit") {
                if (std::string_view(value) != "stretch" && std::string_view(value) != "keep")
                    return Fail(
                        Said(QT_TRANSLATE_NOOP("calvorin-render", "bad fit '%1': give stretch or keep"), {value}));
                // The value is one of the two words by now, so anything but "keep" means stretch.
                options.keepShape = std::string_view(value) == "keep";
            } else if (argument == "--channels") {
                const auto channels = ParseChannels(value);
                if (!channels)
                    return Fail(
                        Said(QT_TRANSLATE_NOOP("calvorin-render", "bad channels '%1': give any of r, g, b, or none"),
                             {value}));
                // All three are replaced, not merged with the defaults: "--channels r" also
                // switches green and blue off.
                options.red = channels->red;
                options.green = channels->green;
                options.blue = channels->blue;
            } else if (argument == "--text1" || argument == "--text2") {
                // Stored already converted to Windows-1252. The refusal names the option instead
                // of quoting its text.
                const auto text = ParseText(value);
                if (!text)
                    return Fail(
                        Said(QT_TRANSLATE_NOOP("calvorin-render", "%1 holds a character that Windows-1252 cannot show"),
                             {argument}));
                (argument == "--text1" ? options.text1 : options.text2) = *text;
            } else {
                options.output = value;
            }
        } else {
            return Fail(Said(QT_TRANSLATE_NOOP("calvorin-render", "unknown option '%1' (see --help)"), {argument}));
        }
    }
    // Checked after the loop because the options may come in any order.
    if (!options.pattern)
        return Fail(Said(QT_TRANSLATE_NOOP("calvorin-render", "--pattern is missing (see --help)")));
    // An empty value, as in --output "", counts as missing too.
    if (options.output.empty())
        return Fail(Said(QT_TRANSLATE_NOOP("calvorin-render", "--output is missing (see --help)")));

    // Installed before the application object, so that the messages Qt gives while starting up are
    // filtered as well.
    qInstallMessageHandler(QuietQtMessages);
    QGuiApplication application(argc, argv);
    // The legends follow the user's language, as the program's do.
    InstallTranslations();

    // Only a pattern with a ten-bit form has ten-bit levels to write; every other one is drawn in
    // 8 bits and its levels are scaled up exactly.
    const bool tenBitLevels = options.bits == 10 && HasTenBitForm(*options.pattern);
    // The pixel format chosen here is what SixteenBitImage later goes by to tell ten-bit levels
    // from 8-bit ones.
    QImage image(options.width, options.height, tenBitLevels ? QImage::Format_RGB30 : QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and with --fit keep the pattern does not cover them
    // all. In a 1920x1080 image a 4:3 picture is about 1440 wide, so some 480 columns keep this
    // white.
    image.fill(Qt::white); // as the window's background
    PatternRequest request;
    request.pattern = *options.pattern;
    request.redMask = options.red ? 255 : 0;
    request.greenMask = options.green ? 255 : 0;
    request.blueMask = options.blue ? 255 : 0;
    request.textOn = options.textOn ? 1 : 0;
    request.thickLines = options.thick ? 1 : 0;
    request.text1 = options.text1;
    request.text2 = options.text2;
    request.range = options.range;
    request.depthWording = DepthWording::InThisImage;
    // Filled in when the native mode differs from the output size in both orientations. With
    // --size 1920x1080, a native 1080x1920 is the same monitor turned and leaves it unset, while
    // 2560x1440 sets it and so brings the scaling note into the legend.
    if (options.native && *options.native != std::pair(options.width, options.height) &&
        *options.native != std::pair(options.height, options.width))
        request.monitorScaler =
            MonitorScaler{options.native->first, options.native->second, options.width, options.height};
    request.choices = options.choices;
    // Without --screen-width the column sampling follows the output width, as the usage says.
    const CanvasMapping mapping{options.keepShape ? MapMode::Isotropic : MapMode::Anisotropic,
                                options.screenWidth.value_or(options.width)};
    // Just the frame number is filled in; nothing is timed here, and the rest keeps its initial
    // state.
    MotionStatus motion;
    motion.frame = options.frame;
    RenderPattern(image, request, mapping, motion);

    // Written whole or not at all: a failed write leaves no file behind.
    QSaveFile file(QString::fromLocal8Bit(options.output.c_str()));
    // --bits 10 widens the picture even when the pattern was drawn in 8 bits, so the depth of the
    // file follows the option and not the pattern. Otherwise the same pixels are shared without a
    // copy.
    const QImage written = options.bits == 10 ? SixteenBitImage(image) : image;
    // Also catches a failed allocation of the first image: a null image stays null when shared,
    // and its 0x0 size makes the widened one null as well.
    if (written.isNull())
        return Fail(Said(QT_TRANSLATE_NOOP("calvorin-render", "not enough memory for a %1x%2 image"),
                         {std::to_string(options.width), std::to_string(options.height)}));
    // The order matters: commit() puts the finished data under the final name, and is reached
    // after a successful save alone. On any earlier failure the QSaveFile is destroyed
    // uncommitted, so a file already there under that name keeps its contents. The format is given
    // as "PNG" because it is not taken from the name's extension.
    if (!file.open(QIODevice::WriteOnly) || !written.save(&file, "PNG") || !file.commit())
        return Fail(Said(QT_TRANSLATE_NOOP("calvorin-render", "cannot write '%1'"), {options.output}));
    return 0;
}
