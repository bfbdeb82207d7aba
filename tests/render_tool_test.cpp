/*
 * Runs the command-line renderer as a separate process and judges it from outside: by its exit
 * code, its error text and the image file it writes. The path of the program comes from the
 * CALVORIN_RENDER environment variable, without which each fixture test stops at once. RenderTool
 * starts the program and waits for it, and the test then loads the file with QImage and checks
 * chosen pixels or compares two whole images. The exit code is usually asserted before the file is
 * read, so that a failed run shows the tool's own message.
 */
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ToolRun {
    int exitCode;
    QString errors;
};

ToolRun RenderTool(const QStringList& arguments)
{
    QProcess process;
    process.start(qEnvironmentVariable("CALVORIN_RENDER"), arguments);
    process.waitForFinished(60000);
    // After a crash the exit code means nothing, so -1 stands in for it; no test expects that
    // value.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardError())};
}

class RenderToolTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test tries to start a
    // program with an empty name.
    void SetUp() override { ASSERT_FALSE(qEnvironmentVariable("CALVORIN_RENDER").isEmpty()); }
    QString Output(const QString& name) const { return directory.filePath(name); }
    // Each test has a fixture object of its own, and so a new directory that is removed with it.
    // Tests can therefore use the same file name without seeing each other's images.
    QTemporaryDir directory;
};

TEST_F(RenderToolTest, WritesTheGridAtItsPixels)
{
    const QString file = Output("grid.png");
    const ToolRun run = RenderTool({"--pattern", "grid", "--output", file});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QImage image(file);
    // Without --size the image has one pixel per canvas unit, so the grid line at 70 fills column
    // 70 alone and column 71 is black again.
    ASSERT_EQ(image.size(), QSize(3199, 2399));
    EXPECT_EQ(image.pixel(70, 100), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(71, 100), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(100, 2360), qRgb(255, 255, 255));
}

TEST_F(RenderToolTest, AppliesSizeFitChannelsAndThickness)
{
    const QString file = Output("keep.png");
    // The pattern is given by number here and by name elsewhere; the tool takes both. Keeping the
    // shape in 644x480 leaves a canvas 640 wide, so the line at 70 falls on 70 * 640 / 3199 = 14,
    // and column 641 is in the strip beside the canvas.
    const ToolRun run = RenderTool({"--pattern", "5", "--size", "644x480", "--fit", "keep", "--channels", "r",
                                    "--thick", "--screen-width", "800", "--output", file});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QImage image(file);
    ASSERT_EQ(image.size(), QSize(644, 480));
    EXPECT_EQ(image.pixel(641, 200), qRgb(255, 255, 255)) << "the strip beside the canvas stays white";
    EXPECT_EQ(image.pixel(14, 200), qRgb(255, 0, 0)) << "the line at 70 is red and thick";
    EXPECT_EQ(image.pixel(300, 300), qRgb(0, 0, 0));
}

TEST_F(RenderToolTest, RefusesBadArgumentsWithOneLineAndNoFile)
{
    // One name serves all the cases, since none may create it. A file left by one case would make
    // the later ones fail as well.
    const QString file = Output("bad.png");
    // Unknown names, sizes of zero or too large, values that are not whole numbers, empty values,
    // an option with its value missing at the end, no output at all, and an output directory that
    // does not exist.
    const QStringList cases[] = {
        {"--pattern", "nonesuch", "--output", file},
        {"--pattern", "grid", "--size", "0x10", "--output", file},
        {"--pattern", "grid", "--size", "100000x10", "--output", file},
        {"--pattern", "grid", "--size", "12by10", "--output", file},
        {"--pattern", "grid", "--bogus", "--output", file},
        {"--pattern", "grid", "--channels", "rx", "--output", file},
        {"--pattern", "grid", "--fit", "squash", "--output", file},
        {"--pattern", "motion-bars", "--frame", "-1", "--output", file},
        {"--pattern", "motion-bars", "--frame", "2.5", "--output", file},
        {"--pattern", "motion-bars", "--frame", "", "--output", file},
        {"--pattern", "grid", "--text1", "\xE2\x82\xAC\xE2\x98\x83", "--output", file},
        {"--pattern", "grid"},
        {"--pattern", "grid", "--output", Output("no/such/dir/x.png")},
        {"--pattern", "smpte-hd-bars", "--range", "medium", "--output", file},
        {"--pattern", "smpte-hd-bars", "--range", "Limited", "--output", file},
        {"--pattern", "smpte-hd-bars", "--range", "", "--output", file},
        {"--pattern", "smpte-hd-bars", "--output", file, "--range"},
        {"--pattern", "gradient-10", "--bits", "16", "--output", file},
        {"--pattern", "gradient-10", "--bits", "10.0", "--output", file},
        {"--pattern", "gradient-10", "--bits", "", "--output", file},
    };
    for (const QStringList& arguments : cases) {
        const ToolRun run = RenderTool(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        // Exactly one line break: a silent refusal fails here, and so does one that adds the usage
        // text.
        EXPECT_EQ(run.errors.count('\n'), 1) << run.errors.toStdString();
        EXPECT_FALSE(QFile::exists(file)) << arguments.join(' ').toStdString();
    }
}

// Its whole numbers are refused in the same words as the program's own options.
TEST_F(RenderToolTest, RefusesANumberOutOfRangeInTheProgramsWording)
{
    const QString file = Output("bad.png");
    // The values lie just past their limits, -1 below 0 and 16385 above 16384, and the whole error
    // output is compared, so a change of wording shows up here.
    EXPECT_EQ(RenderTool({"--pattern", "motion-bars", "--frame", "-1", "--output", file}).errors,
              "calvorin-render: bad --frame '-1': give a whole number from 0\n");
    EXPECT_EQ(RenderTool({"--pattern", "grid", "--screen-width", "16385", "--output", file}).errors,
              "calvorin-render: bad --screen-width '16385': give a whole number from 1 to 16384\n");
}

TEST_F(RenderToolTest, AcceptsAnyNumberAndDrawsNothingWithoutAPattern)
{
    const QString file = Output("none.png");
    // The smallest 32-bit int. A number that belongs to no pattern still succeeds and leaves the
    // image white, while an unknown name is refused with exit code 2.
    const ToolRun run = RenderTool({"--pattern", "-2147483648", "--size", "40x30", "--output", file});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QImage image(file);
    EXPECT_EQ(image.pixel(20, 15), qRgb(255, 255, 255));
}

TEST_F(RenderToolTest, HelpPrintsTheUsage)
{
    // Started directly because RenderTool keeps only the error output, and the usage goes to
    // standard output.
    QProcess process;
    process.start(qEnvironmentVariable("CALVORIN_RENDER"), {"--help"});
    process.waitForFinished(30000);
    EXPECT_EQ(process.exitCode(), 0);
    // Only the beginning is compared, so the list of options can grow without breaking the test.
    EXPECT_TRUE(process.readAllStandardOutput().startsWith("usage: calvorin-render --pattern P"));
}

// Every pattern with the name the tool accepts and the title the menus show; each name draws.
TEST_F(RenderToolTest, ListsEveryPatternByNumberNameAndTitle)
{
    QProcess process;
    process.start(qEnvironmentVariable("CALVORIN_RENDER"), {"--list-patterns"});
    process.waitForFinished(30000);
    ASSERT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    // The output ends with a line break, which would give one empty entry too many; skipping empty
    // parts makes the count that of the patterns.
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // A pattern added to or taken from the list changes this number. It is an ASSERT because
    // first() and last() need a list that is not empty.
    ASSERT_EQ(lines.size(), 45);
    EXPECT_EQ(lines.first(), "1\ttestcard\tTestcard");
    EXPECT_TRUE(lines.contains("9\tbw-bar\tB&W Bar"));
    EXPECT_TRUE(lines.contains("117\tgradient\tGradients"));
    EXPECT_TRUE(lines.contains("122\ttext\tText"));
    EXPECT_TRUE(lines.contains("123\tgradient-10\tGradients (10-bit)"));
    EXPECT_TRUE(lines.contains("124\tchroma-444\tChroma 4:4:4"));
    EXPECT_TRUE(lines.contains("128\tblack-uniformity\tBlack uniformity"));
    EXPECT_TRUE(lines.contains("131\tmotion-bars\tMotion bars"));
    EXPECT_TRUE(lines.contains("132\tframe-counter\tFrame counter"));
    EXPECT_TRUE(lines.contains("133\tcustom-colour\tCustom colour"));
    EXPECT_TRUE(lines.contains("134\twhite-window\tWhite window"));
    EXPECT_TRUE(lines.contains("141\tsmpte-hd-bars\tSMPTE HD bars"));
    EXPECT_TRUE(lines.contains("142\tebu-bars-75\tEBU bars 75%"));
    EXPECT_EQ(lines.last(), "143\tebu-bars-100\tEBU bars 100%");
    for (const QString& line : lines) {
        const QStringList fields = line.split('\t');
        // Stops before fields[1] is read from a line that was not split into number, name and
        // title.
        ASSERT_EQ(fields.size(), 3) << line.toStdString();
        const QString file = Output(fields[1] + ".png");
        // Uses the name just as it was listed, so a name the tool prints but does not accept fails
        // here. The image is only 8x6 and its pixels are not checked, just that the run succeeds.
        const ToolRun run = RenderTool({"--pattern", fields[1], "--size", "8x6", "--output", file});
        EXPECT_EQ(run.exitCode, 0) << fields[1].toStdString() << ": " << run.errors.toStdString();
    }
}

// A panel test fills the whole size, pixel for pixel, whatever --fit and --screen-width say.
TEST_F(RenderToolTest, PanelTestsIgnoreTheCanvasOptions)
{
    const QString file = Output("grid.png");
    // With any other pattern, --fit keep would end the canvas at column 640 and leave column 643
    // white as background, so its black neighbour at 642 is what shows the grid reaching the edge.
    const ToolRun run = RenderTool({"--pattern", "pixel-grid", "--size", "644x480", "--fit", "keep", "--screen-width",
                                    "100", "--no-text", "--output", file});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QImage image(file);
    ASSERT_EQ(image.size(), QSize(644, 480));
    EXPECT_EQ(image.pixel(643, 100), qRgb(255, 255, 255)) << "the last column, beyond the 4:3 canvas";
    EXPECT_EQ(image.pixel(642, 100), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(100, 479), qRgb(255, 255, 255)) << "the last row, where the legend would be";
    EXPECT_EQ(image.pixel(322, 10), qRgb(255, 0, 0));
}

// The broadcast bars in full range unless --range says otherwise: the tool reads no preference.
// The canvas options leave them alone, and other patterns ignore the range.
TEST_F(RenderToolTest, DrawsTheBroadcastBarsInTheRangeAsked)
{
    const QString full = Output("full.png"), limited = Output("limited.png"), stretched = Output("stretched.png");
    ToolRun run = RenderTool({"--pattern", "ebu-bars-75", "--size", "800x600", "--no-text", "--output", full});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    run = RenderTool({"--pattern", "ebu-bars-75", "--size", "800x600", "--no-text", "--range", "limited", "--fit",
                      "keep", "--screen-width", "100", "--output", limited});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // Column 150 is in the yellow bar. At 75% its red and green are 0.75 * 255 = 191 in full range
    // and 16 + 0.75 * 219 = 180 in limited range, where black is 16 instead of 0.
    EXPECT_EQ(QImage(full).pixel(150, 599), qRgb(191, 191, 0));
    EXPECT_EQ(QImage(full).pixel(799, 0), qRgb(0, 0, 0));
    EXPECT_EQ(QImage(limited).pixel(150, 599), qRgb(180, 180, 16));
    EXPECT_EQ(QImage(limited).pixel(799, 0), qRgb(16, 16, 16)) << "over the whole size, not a 4:3 canvas";
    run = RenderTool(
        {"--pattern", "ebu-bars-75", "--size", "800x600", "--no-text", "--range", "full", "--output", stretched});
    // Asking for the full range must give the same image as leaving the option out.
    EXPECT_EQ(QImage(stretched), QImage(full));

    const QString grid = Output("grid.png"), gridLimited = Output("grid-limited.png");
    ASSERT_EQ(RenderTool({"--pattern", "grid", "--size", "400x300", "--output", grid}).exitCode, 0);
    ASSERT_EQ(
        RenderTool({"--pattern", "grid", "--size", "400x300", "--range", "limited", "--output", gridLimited}).exitCode,
        0);
    EXPECT_EQ(QImage(grid), QImage(gridLimited));
}

TEST_F(RenderToolTest, DrawsTheFrameOfATestThatMovesAndOtherPatternsIgnoreIt)
{
    const QString counter = Output("counter.png");
    // Frame 21 is past the first round of 16, so this checks that the count wraps as well as that
    // --frame is used.
    ToolRun run = RenderTool({"--pattern", "frame-counter", "--size", "160x64", "--frame", "21", "--output", counter});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QImage image(counter);
    EXPECT_EQ(image.pixel(55, 31), qRgb(255, 255, 255)) << "part 21 mod 16 = 5 is lit";
    EXPECT_EQ(image.pixel(5, 31), qRgb(64, 64, 64));

    const QString still = Output("still.png"), framed = Output("framed.png");
    // This pattern does not move, so frame 7 must be accepted and leave every pixel as it was.
    ASSERT_EQ(RenderTool({"--pattern", "gamma", "--size", "400x300", "--output", still}).exitCode, 0);
    ASSERT_EQ(RenderTool({"--pattern", "gamma", "--size", "400x300", "--frame", "7", "--output", framed}).exitCode, 0);
    EXPECT_EQ(QImage(still), QImage(framed));
}

} // namespace

namespace {

// A PNG's bit depth and colour type, from its header chunk.
std::pair<int, int> PngDepthAndColourType(const QString& file)
{
    // Read from the file's bytes, because a loaded QImage tells how Qt holds the pixels, not how
    // the file stores them.
    QFile png(file);
    if (!png.open(QIODevice::ReadOnly))
        return {-1, -1};
    // The signature takes 8 bytes, the chunk's length and type 8 more, the width and height
    // another 8. That puts the depth at byte 24 and the colour type at byte 25, so 26 bytes are
    // enough. A shorter file gives -1, -1, which matches no expected pair.
    const QByteArray head = png.read(26);
    return head.size() < 26 ? std::pair{-1, -1} : std::pair{int(quint8(head[24])), int(quint8(head[25]))};
}

} // namespace

// 16-bit RGB, no alpha: the ten-bit codes scaled exactly, round(v * 65535 / 1023) half up, where
// repeating the top bits would be off by one for some codes; 8-bit levels times 257.
TEST_F(RenderToolTest, WritesTenBitsAsExactSixteenBitSamples)
{
    const QString ten = Output("ten.png");
    // A width of 1024 gives each ten-bit code one column, so column v shows level v.
    ToolRun run = RenderTool({"--pattern", "gradient-10", "--size", "1024x8", "--bits", "10", "--output", ten});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(PngDepthAndColourType(ten), std::pair(16, 2)) << "16-bit RGB";
    const QImage image(ten);
    ASSERT_EQ(image.size(), QSize(1024, 8));
    for (int v = 0; v < 1024; ++v) {
        // Doubling both parts keeps the rounding in whole numbers. Code 9 is 576.55 and gives 577,
        // where repeating the top bits gives 576. The largest product, for code 1023, is about 134
        // million and fits in an int.
        const auto scaled = [](int code) { return (code * 65535 * 2 + 1023) / 2046; };
        EXPECT_EQ(image.pixelColor(v, 0).rgba64().blue(), scaled(v)) << "upper half, level " << v;
        // Clearing the two low bits leaves the steps that eight bits can show: codes 4 to 7 all
        // appear as 4, and the last four as 1020.
        EXPECT_EQ(image.pixelColor(v, 1).rgba64().blue(), scaled(v & ~3)) << "lower half, level " << v;
        EXPECT_EQ(image.pixelColor(v, 2).rgba64().red(), scaled(v)) << "the red band, level " << v;
        EXPECT_EQ(image.pixelColor(v, 2).rgba64().green(), 0);
    }

    const QString grid = Output("grid16.png");
    run = RenderTool({"--pattern", "testcard", "--size", "640x480", "--bits", "10", "--output", grid});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QString grid8 = Output("grid8.png");
    ASSERT_EQ(RenderTool({"--pattern", "testcard", "--size", "640x480", "--output", grid8}).exitCode, 0);
    EXPECT_EQ(PngDepthAndColourType(grid), std::pair(16, 2));
    EXPECT_EQ(PngDepthAndColourType(grid8), std::pair(8, 2));
    const QImage wide(grid), narrow(grid8);
    // Counted up within the failure message below. Both loops stop at three, so an image that is
    // wrong throughout does not flood the log.
    int wrong = 0;
    for (int y = 0; y < 480 && wrong < 3; y += 3)
        for (int x = 0; x < 640 && wrong < 3; x += 3) {
            const QRgba64 w = wide.pixelColor(x, y).rgba64();
            const QRgb n = narrow.pixel(x, y);
            // Multiplying by 257 repeats the byte in both halves of the sample, so 0 stays 0 and
            // 255 becomes 65535.
            if (w.red() != qRed(n) * 257 || w.green() != qGreen(n) * 257 || w.blue() != qBlue(n) * 257)
                ADD_FAILURE() << "(" << x << ", " << y << ") is not its 8-bit level times 257" << ++wrong;
        }
}

// In 8 bits the ten-bit gradients are the plain gradients, in both halves.
TEST_F(RenderToolTest, EightBitTenBitGradientsAreThePlainGradients)
{
    // 1366 columns do not divide evenly among 256 levels, so comparing the whole images also
    // checks that both patterns put their steps at the same columns.
    const QString ten = Output("g10.png"), plain = Output("g.png");
    ASSERT_EQ(
        RenderTool({"--pattern", "gradient-10", "--size", "1366x768", "--no-text", "--bits", "8", "--output", ten})
            .exitCode,
        0);
    ASSERT_EQ(RenderTool({"--pattern", "gradient", "--size", "1366x768", "--no-text", "--output", plain}).exitCode, 0);
    EXPECT_EQ(QImage(ten), QImage(plain));
}
