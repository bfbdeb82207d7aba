/*
 * Sets up a surface, draws one pattern on it and offers pixel scans for checking the result.
 * RenderPattern fills the background and maps the canvas before it draws, so pixels the pattern
 * leaves alone keep the background colour.
 */
#include "tests/support/render_probe.h"

#include "render/draw_pattern.h"

#include <QDir>

#include <iomanip>

void MapCanvas(RasterSurface& surface, bool isotropic)
{
    surface.SetMapMode(isotropic ? MapMode::Isotropic : MapMode::Anisotropic);
    surface.SetViewportOrg(0, 0);
    // The logical canvas stays this size whatever the surface: stretched onto 6398 pixels, one
    // unit spans two.
    surface.SetWindowExt(3199, 2399);
    surface.SetViewportExt(surface.Width(), surface.Height());
}

std::unique_ptr<RasterSurface> RenderPattern(std::int32_t pattern, const RenderOptions& options)
{
    auto surface = std::make_unique<RasterSurface>(options.width, options.height);
    surface->Fill(options.background);
    surface->SetScreenSize(options.screenWidth, options.height);
    MapCanvas(*surface, options.isotropic);
    PatternRequest request;
    // Borrowed for the draw; the caller receives ownership on return.
    request.surface = surface.get();
    request.pattern = pattern;
    request.redMask = options.redMask;
    request.greenMask = options.greenMask;
    request.blueMask = options.blueMask;
    request.textOn = options.textOn;
    request.thickLines = options.thickLines;
    request.text1 = options.text1;
    request.text2 = options.text2;
    DrawPattern(request);
    return surface;
}

// Scanning 0 to 10 over a uniform row gives 10, so the result minus from is the length of the run.
// An empty range gives to.
int FirstOtherPixel(const RasterSurface& surface, int y, int from, int to, Colour colour)
{
    for (int x = from; x < to; ++x)
        if (surface.PixelAt(x, y) != colour)
            return x;
    return to;
}

int FirstOtherPixelInColumn(const RasterSurface& surface, int x, int from, int to, Colour colour)
{
    for (int y = from; y < to; ++y)
        if (surface.PixelAt(x, y) != colour)
            return y;
    return to;
}

void DumpIfAsked(const RasterSurface& surface, const std::string& name)
{
    const QString directory = qEnvironmentVariable("CALVORIN_DUMP_DIR");
    if (directory.isEmpty())
        return;
    QDir().mkpath(directory);
    surface.Image().save(directory + "/" + QString::fromStdString(name) + ".png");
}

std::ostream& operator<<(std::ostream& out, Colour colour)
{
    // std::hex is sticky, so without restoring the flags later integers in the same message would
    // print in hexadecimal; setw lasts for one value and is repeated.
    const auto flags = out.flags();
    out << "RGB(0x" << std::hex << std::setfill('0') << std::setw(2) << int{colour.red} << ", 0x" << std::setw(2)
        << int{colour.green} << ", 0x" << std::setw(2) << int{colour.blue} << ")";
    out.flags(flags);
    return out;
}
