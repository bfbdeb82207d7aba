/*
 * Checks how a monitor running beside its native mode is reported, in the legend drawn into a
 * panel test and in the monitor menu's text. Render() draws one pattern with or without a scaler,
 * and the first test compares the two images region by region. The second goes from a monitor
 * record to the scaler derived from it and on to the wording.
 */
#include "render/panel/panel_tests.h"
#include "render/pattern_catalogue.h"
#include "surfaces/monitors/panel_scaling.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// The panel's width and height come first, then those of the signal.
constexpr MonitorScaler k1440Panel{2560, 1440, 1920, 1080};

QImage Render(std::int32_t pattern, const std::optional<MonitorScaler>& scaler)
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    // A new QImage holds undefined pixels; filling it keeps the comparisons repeatable wherever a
    // pattern leaves some untouched.
    image.fill(0xFF123456);
    PanelRequest request;
    request.pattern = pattern;
    request.monitorScaler = scaler;
    EXPECT_TRUE(DrawPanelTest(request, image));
    return image;
}

// The legend's warning is amber; nothing else in the box or in these tests is.
int AmberPixelsInRows(const QImage& image, int top, int bottom)
{
    // Takes in row top but not row bottom, and the left half of the width. Each comparison adds 0
    // or 1.
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width() / 2; ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.red() > 200 && c.green() > 140 && c.green() < 220 && c.blue() < 110;
        }
    return count;
}

TEST(MonitorScaler, StillPanelTestsWarnInALineUnderTheirLegend)
{
    for (const std::int32_t pattern :
         {Pattern::Checkerboard, Pattern::PixelGrid, Pattern::BlackLevel, Pattern::Gradient10, Pattern::SmpteHdBars}) {
        SCOPED_TRACE(pattern);
        const QImage plain = Render(pattern, std::nullopt);
        const QImage warned = Render(pattern, k1440Panel);
        // The box grows upwards by one line; the test above it is drawn as before.
        const int plainTop = 1080 - 64, warnedTop = plainTop - 20;
        // plainTop is 1080 - 64 = 1016 and warnedTop is 996, so rows 0 to 995 must be identical.
        EXPECT_EQ(plain.copy(0, 0, 1920, warnedTop), warned.copy(0, 0, 1920, warnedTop));
        EXPECT_EQ(warned.pixel(0, warnedTop), qRgb(0, 0, 0));
        EXPECT_NE(plain.copy(0, warnedTop, 1920, 20), warned.copy(0, warnedTop, 1920, 20));
        // Title and hint stay white; the warning, in the box's last line, is amber.
        const int warningTop = warnedTop + 56;
        // warningTop is 996 + 56 = 1052: title and hint lie in rows 996 to 1051, the warning in
        // rows 1052 to 1079.
        EXPECT_EQ(AmberPixelsInRows(plain, warnedTop, 1080), 0);
        EXPECT_EQ(AmberPixelsInRows(warned, warnedTop, warningTop), 0);
        EXPECT_GT(AmberPixelsInRows(warned, warningTop, 1080), 100);
    }
    // A moving test's legend has its own layout and no room for it.
    EXPECT_EQ(Render(Pattern::MotionBars, std::nullopt), Render(Pattern::MotionBars, k1440Panel));
}

TEST(MonitorScaler, OnlyAMonitorKnownToRunBesideItsNativeModeIsSaidToScale)
{
    struct Case {
        const char* what;
        std::optional<QSize> native;
        QSize mode;
        std::optional<MonitorScaler> expected;
        QString menuEnding;
    };
    const QString plainEnding = QStringLiteral("1920 × 1080, 60 Hz");
    const Case cases[] = {
        {"native mode unknown", std::nullopt, {1920, 1080}, std::nullopt, plainEnding},
        {"at its native mode", QSize(1920, 1080), {1920, 1080}, std::nullopt, plainEnding},
        {"turned a quarter", QSize(1080, 1920), {1920, 1080}, std::nullopt, plainEnding},
        {"a 1440p panel driven at 1080p",
         QSize(2560, 1440),
         {1920, 1080},
         k1440Panel,
         QStringLiteral("1920 × 1080, 60 Hz, the monitor scales from its 2560 × 1440 panel")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MonitorInfo monitor;
        monitor.name = QStringLiteral("DP-1");
        monitor.deviceSize = c.mode;
        monitor.refreshRate = 60;
        // The desktop itself is set to 1:1 in each row, so a different ending can come from the
        // native mode alone.
        monitor.scaling = OutputScaling{true, 1.0};
        monitor.nativeMode = c.native;
        EXPECT_EQ(MonitorScalerOf(monitor), c.expected);
        EXPECT_TRUE(MonitorMenuText(monitor).endsWith(c.menuEnding)) << MonitorMenuText(monitor).toStdString();
    }
    EXPECT_EQ(MonitorScalerLine(k1440Panel),
              QStringLiteral("The monitor scales: its panel is 2560×1440, this signal 1920×1080"));
}

} // namespace
