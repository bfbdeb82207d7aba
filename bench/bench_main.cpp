// calvorin-bench: each pattern rendered into a memory buffer, next to a baseline that fills the
// same buffer once. Every case reports its time and, as "vs_fill", its ratio to the baseline.

#include "render/draw_pattern.h"
#include "render/panel/motion_geometry.h"
#include "render/panel/panel_tests.h"
#include "render/pattern_catalogue.h"
#include "render/raster_surface.h"
#include "render/render_pattern.h"
#include "surfaces/pattern_paint.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// 7680 x 4320 needs 133 MB per buffer; leave it out with --benchmark_filter='-.*/7680x4320'.
constexpr std::pair<int, int> kSizes[] = {{1920, 1080}, {3840, 2160}, {7680, 4320}};

// Seconds per fill of each size: the fastest of the fill case's results so far, or measured when
// a pattern needs it first (the fill case filtered out). A shared machine slows a fill by half
// from one repetition to the next; against the latest fill alone, a pattern's fastest ratio would
// follow whichever fill happened to be slow.
std::map<std::pair<int, int>, double>& FillSeconds()
{
    static std::map<std::pair<int, int>, double> seconds;
    return seconds;
}

double MeasureFill(int width, int height)
{
    RasterSurface surface(width, height);
    const auto start = std::chrono::steady_clock::now();
    int rounds = 0;
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(300)) {
        surface.Fill(RGB(rounds & 0xFF, 0, 0));
        benchmark::DoNotOptimize(surface.PixelAt(0, 0));
        ++rounds;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / rounds;
}

// Runs the body for every iteration and reports the time per iteration against the baseline fill.
template <typename Body> void RunAgainstFill(benchmark::State& state, int width, int height, Body body)
{
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        body();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (state.iterations() == 0)
        return;
    if (!FillSeconds().contains({width, height}))
        FillSeconds()[{width, height}] = MeasureFill(width, height);
    state.counters["vs_fill"] = seconds / static_cast<double>(state.iterations()) / FillSeconds()[{width, height}];
}

// A new image's memory reaches the process only as it is first written, page by page: at 7680 x
// 4320 that costs far more than drawing, and a case slow enough to run once would time nothing
// else. The buffer is written once before timing, as the fill's own buffer is and as a window's
// backing store is between paints.
QImage TouchedImage(int width, int height, QImage::Format format)
{
    QImage image(width, height, format);
    image.fill(Qt::white);
    return image;
}

void BenchFill(benchmark::State& state, int width, int height)
{
    RasterSurface surface(width, height);
    int round = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        surface.Fill(RGB(round++ & 0xFF, 0, 0));
        benchmark::DoNotOptimize(surface.PixelAt(0, 0));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (state.iterations() > 0) {
        const double perFill = seconds / static_cast<double>(state.iterations());
        const auto known = FillSeconds().find({width, height});
        FillSeconds()[{width, height}] = known == FillSeconds().end() ? perFill : std::min(known->second, perFill);
    }
    state.counters["vs_fill"] = 1.0;
}

void BenchPatternCase(benchmark::State& state, std::int32_t pattern, int width, int height)
{
    RasterSurface surface(width, height);
    MapCanvas(surface, CanvasMapping{MapMode::Anisotropic, width}, width, height);
    DisplaySettings settings; // the initial texts and switches
    settings.pattern = pattern;
    RunAgainstFill(state, width, height, [&] {
        DrawPattern(RequestFromSettings(settings, &surface));
        benchmark::DoNotOptimize(surface.PixelAt(0, 0));
    });
}

// A panel test through the one entry every surface draws with, its legend on as at first start
// (the broadcast bars in full range); a test with a ten-bit form in its ten bits, into an RGB30
// buffer of the same 32-bit words.
void BenchPanelCase(benchmark::State& state, std::int32_t pattern, int width, int height)
{
    QImage image = TouchedImage(width, height, HasTenBitForm(pattern) ? QImage::Format_RGB30 : QImage::Format_RGB32);
    DisplaySettings settings;
    settings.pattern = pattern;
    const PatternRequest request = RequestFromSettings(settings, nullptr);
    const CanvasMapping mapping{MapMode::Anisotropic, width};
    RunAgainstFill(state, width, height, [&] {
        RenderPattern(image, request, mapping);
        benchmark::DoNotOptimize(image.constBits());
    });
}

// A test that moves, at frame 100 with nothing measured, the legend as the initial settings draw it.
void BenchMotionCase(benchmark::State& state, std::int32_t pattern, int width, int height)
{
    QImage image = TouchedImage(width, height, QImage::Format_RGB32);
    DisplaySettings settings;
    settings.pattern = pattern;
    const PatternRequest request = RequestFromSettings(settings, nullptr);
    MotionStatus motion;
    motion.frame = 100;
    RunAgainstFill(state, width, height, [&] {
        RenderPattern(image, request, CanvasMapping{}, motion);
        // A copy: the library no longer takes a const reference to keep a value alive.
        uchar first = image.constBits()[0];
        benchmark::DoNotOptimize(first);
    });
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);

    for (const auto& [width, height] : kSizes) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        benchmark::RegisterBenchmark(("fill/" + size).c_str(), BenchFill, width, height)->Unit(benchmark::kMillisecond);
        // The classic patterns straight onto the surface, in the order of their numbers; the others
        // through the one entry every surface draws with, the tests that move at one size only.
        for (const PatternInfo& pattern : AllPatterns())
            if (pattern.family == PatternFamily::Classic)
                benchmark::RegisterBenchmark((std::string(pattern.name) + "/" + size).c_str(), BenchPatternCase,
                                             pattern.number, width, height)
                    ->Unit(benchmark::kMillisecond);
        for (const PatternInfo& pattern : AllPatterns())
            if (pattern.family != PatternFamily::Classic && !IsMotionTest(pattern.number))
                benchmark::RegisterBenchmark((std::string(pattern.name) + "/" + size).c_str(), BenchPanelCase,
                                             pattern.number, width, height)
                    ->Unit(benchmark::kMillisecond);
        if (width == 3840)
            for (const PatternInfo& pattern : AllPatterns())
                if (IsMotionTest(pattern.number))
                    benchmark::RegisterBenchmark((std::string(pattern.name) + "/" + size).c_str(), BenchMotionCase,
                                                 pattern.number, width, height)
                        ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
