/*
 * Turns display settings into a pattern request and has it rendered into an image, and works out
 * beforehand whether that rendering would leave gaps in the canvas. The gap test draws nothing: it
 * maps a surface over the same image with the same mode and screen width, then walks the sample
 * columns from left to right. Both paths therefore need identical arguments for the answer to fit
 * the drawing. Two small screen queries stand apart from this.
 */
#include "surfaces/pattern_paint.h"

#include "render/column_sampling.h"
#include "render/raster_surface.h"
#include "render/render_pattern.h"
#include "surfaces/device_size.h"

#include <QScreen>

#include <algorithm>

PatternRequest RequestFromSettings(const DisplaySettings& settings, DrawingSurface* surface)
{
    PatternRequest request;
    request.surface = surface;
    request.pattern = settings.pattern;
    request.redMask = settings.redMask;
    request.greenMask = settings.greenMask;
    request.blueMask = settings.blueMask;
    request.textOn = settings.textOn ? 1 : 0;
    request.thickLines = settings.thickLines ? 1 : 0;
    request.text1 = settings.text1;
    request.text2 = settings.text2;
    request.range = settings.range;
    request.choices = settings.choices;
    return request;
}

namespace {

// The surface points straight into the image's pixels, so the image must outlive it and not be
// reallocated meanwhile.
RasterSurface SurfaceOn(QImage& image)
{
    return RasterSurface(reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
                         static_cast<int>(image.bytesPerLine()));
}

// A full-height line on logical column x covers the device columns from mapped x to mapped x + 1,
// at least one. The sample columns leave none of the canvas's device columns out when each line
// starts no further right than where the lines before it end.
bool SampleColumnsCoverCanvas(const RasterSurface& surface, std::int32_t screenWidth)
{
    const ColumnSampling sampling = ColumnSampling::ForScreenWidth(screenWidth);
    if (sampling.columnCount <= 0)
        return false;
    // The end is exclusive: with coveredTo at 8, a line beginning at 8 joins on, while one
    // beginning at 9 leaves column 8 bare.
    std::int64_t coveredTo = surface.DeviceX(0);
    std::int32_t previousX = -1;
    for (std::int32_t i = 0; i < sampling.columnCount; ++i) {
        const std::int32_t x = sampling.X(i);
        if (x == previousX)
            continue;
        previousX = x;
        const std::int64_t begin = surface.DeviceX(x);
        if (begin > coveredTo)
            return false;
        // When x and x + 1 both map to device column 7, begin + 1 still counts that column and
        // gives 8. Taking the maximum keeps the end from moving back.
        coveredTo = std::max({coveredTo, surface.DeviceX(x + 1), begin + 1});
    }
    return coveredTo >= surface.DeviceX(3199);
}

} // namespace

void DrawSettingsPattern(QImage& image, const DisplaySettings& settings, MapMode mode, int screenWidth,
                         const MotionStatus& motion, const std::optional<MonitorScaler>& monitorScaler)
{
    // No surface is needed here, since RenderPattern is given the image itself.
    PatternRequest request = RequestFromSettings(settings, nullptr);
    request.monitorScaler = monitorScaler;
    RenderPattern(image, request, CanvasMapping{mode, screenWidth}, motion);
}

bool PatternCoversCanvas(QImage& image, const DisplaySettings& settings, MapMode mode, int screenWidth)
{
    const std::int32_t pattern = settings.pattern;
    // A null image has no pixels to map, so it is turned away before SurfaceOn.
    if (!IsClassicPattern(pattern) || image.isNull())
        return false;
    if (pattern != Pattern::Saw && pattern != Pattern::Sweep)
        return true;
    RasterSurface surface = SurfaceOn(image); // only for its mapping: nothing is drawn
    MapCanvas(surface, CanvasMapping{mode, screenWidth}, image.width(), image.height());
    return SampleColumnsCoverCanvas(surface, screenWidth);
}

int ScreenDeviceWidth(const QScreen* screen) { return ScreenDeviceSize(screen).width(); }

int PaletteSizeOf(const QScreen* screen)
{
    if (!screen)
        return 0;
    switch (screen->depth()) {
    case 8:
        return 256;
    case 4:
        return 16;
    default:
        return 0;
    }
}
