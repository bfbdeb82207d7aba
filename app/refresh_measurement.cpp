#include "app/refresh_measurement.h"

#include "render/panel/motion_geometry.h"
#include "render/render_pattern.h"
#include "surfaces/display_settings.h"
#include "surfaces/motion/refresh_measurement_wnd.h"
#include "surfaces/pattern_paint.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>

#include <cstdio>

namespace {

constexpr std::int32_t kFrameCounter = Pattern::FrameCounter;
constexpr int kLegendHeight = 64; // the legend's box, at most 60 % of the width

// The frame counter with the initial settings (all channels, the legend on); what changes from one
// frame to the next is two parts of its band and the legend.
QRegion DrawCounterFrame(QImage& image, const MotionStatus& status)
{
    DisplaySettings settings;
    settings.pattern = kFrameCounter;
    RenderPattern(image, RequestFromSettings(settings, nullptr), CanvasMapping{}, status);
    QRegion changed;
    for (const PixelRect& rect : MotionChange(kFrameCounter, image.width(), image.height(), status.frame))
        changed += QRect(rect.x0, rect.y0, rect.x1 - rect.x0, rect.y1 - rect.y0);
    changed += QRect(0, image.height() - kLegendHeight, image.width() * 6 / 10, kLegendHeight);
    return changed;
}

QString StalledText()
{
    const int seconds = RefreshMeasurementWnd::kStallSeconds;
    //: On the terminal; %n is a number of seconds
    return QCoreApplication::translate("RefreshMeasurement",
                                       "calvorin: the display showed no frame of the measurement for %n seconds",
                                       nullptr, seconds);
}

} // namespace

int MeasureRefresh(QScreen* screen, int seconds, const std::function<void(RefreshMeasurementWnd*)>& started)
{
    if (!screen)
        return 1;
    QPointer<RefreshMeasurementWnd> window = new RefreshMeasurementWnd(screen, seconds, DrawCounterFrame);
    QEventLoop loop;
    int status = 1;
    QObject::connect(window, &RefreshMeasurementWnd::finished, &loop, [&](const RefreshResult& result) {
        std::printf("%s\n", RefreshResultLine(result).toUtf8().constData());
        std::fflush(stdout);
        status = 0;
        loop.quit();
    });
    QObject::connect(window, &RefreshMeasurementWnd::cancelled, &loop, &QEventLoop::quit);
    QObject::connect(window, &RefreshMeasurementWnd::stalled, &loop, [&] {
        std::fprintf(stderr, "%s\n", qPrintable(StalledText()));
        loop.quit();
    });
    window->show();
    window->raise();
    window->activateWindow();
    if (started)
        started(window);
    loop.exec();
    delete window.data(); // closed already; not left for an event loop that may not come
    return status;
}
