#include "surfaces/pattern_paint.h"

#include "render/render_pattern.h"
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

void DrawSettingsPattern(QImage& image, const DisplaySettings& settings, MapMode mode, int screenWidth,
                         const MotionStatus& motion)
{
    RenderPattern(image, RequestFromSettings(settings, nullptr), CanvasMapping{mode, screenWidth}, motion);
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
