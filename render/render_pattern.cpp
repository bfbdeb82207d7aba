/*
 * Turns a pattern request into pixels by one of two routes. Panel tests are handed the target
 * buffer directly; other patterns go through a temporary RasterSurface over an 8-bit buffer, with
 * the canvas mapped first. The QImage overload only wraps the image and joins the same path.
 */
#include "render/render_pattern.h"

#include "render/draw_pattern.h"
#include "render/panel/panel_tests.h"
#include "render/raster_surface.h"

#include <QImage>

#include <utility>

void MapCanvas(RasterSurface& surface, const CanvasMapping& mapping, int width, int height)
{
    surface.SetScreenSize(mapping.screenWidth, height);
    surface.SetMapMode(mapping.mode);
    surface.SetViewportOrg(0, 0);
    // In GDI's isotropic mode the window extent must be set before the viewport extent. Stretched
    // over 1600 pixels, logical x 1600 lands at 1600 * 1600 / 3199, pixel 800.
    surface.SetWindowExt(3199, 2399);
    surface.SetViewportExt(width, height);
}

void RenderPattern(const PixelBuffer& target, const PatternRequest& request, const CanvasMapping& mapping,
                   const MotionStatus& motion)
{
    if (target.IsEmpty())
        return;
    if (IsPanelTest(request.pattern)) {
        PanelRequest panel;
        panel.pattern = request.pattern;
        panel.redMask = request.redMask;
        panel.greenMask = request.greenMask;
        panel.blueMask = request.blueMask;
        // Any nonzero textOn shows the legend, while the test card draws its texts only for
        // exactly 1.
        panel.legend = request.textOn != 0;
        panel.motion = motion;
        panel.range = request.range;
        panel.depthWording = request.depthWording;
        panel.monitorScaler = request.monitorScaler;
        panel.choices = request.choices;
        DrawPanelTest(panel, target);
        return;
    }
    // The classic patterns draw 8-bit pixels, over what the buffer holds: a ten-bit buffer is
    // narrowed for them and widened again.
    const PixelBuffer eightBit = NarrowToRgb32(target);
    {
        // The surface writes its last fills into the buffer when it goes.
        RasterSurface surface(eightBit.pixels, eightBit.width, eightBit.height, eightBit.stride * 4);
        MapCanvas(surface, mapping, eightBit.width, eightBit.height);
        // The request is const, so a copy carries the surface pointer.
        PatternRequest classic = request;
        classic.surface = &surface;
        DrawPattern(std::move(classic));
    }
    // Must follow the surface's scope: widening earlier would miss fills still waiting.
    if (target.format == PixelFormat::Rgb30)
        WidenToRgb30(eightBit);
}

void RenderPattern(QImage& image, const PatternRequest& request, const CanvasMapping& mapping,
                   const MotionStatus& motion)
{
    RenderPattern(PixelBufferOf(image), request, mapping, motion);
}
