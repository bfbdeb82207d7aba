#include "surfaces/pattern_paint.h"

#include "render/draw_pattern.h"
#include "render/raster_surface.h"
#include "surfaces/device_size.h"

#include <QScreen>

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
    return request;
}

void DrawSettingsPattern(QImage& image, const DisplaySettings& settings, MapMode mode, int screenWidth)
{
    if (image.isNull())
        return;
    RasterSurface surface(reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
                          static_cast<int>(image.bytesPerLine()));
    surface.SetScreenSize(screenWidth, image.height());
    surface.SetMapMode(mode);
    surface.SetViewportOrg(0, 0);
    surface.SetWindowExt(3199, 2399);
    surface.SetViewportExt(image.width(), image.height());
    DrawPattern(RequestFromSettings(settings, &surface));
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
