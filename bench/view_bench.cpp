// The view's whole paint of a 1600 x 1200 client area (the window colour, the pattern, the copy
// to the window's backing store), next to DrawPattern alone into a buffer of the same size.
// "vs_draw" is the ratio: what the widget path adds on top of drawing the pattern.

#include "surfaces/calvorin_view.h"
#include "surfaces/pattern_paint.h"

#include <QGuiApplication>
#include <QScreen>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1200;

struct ViewPattern {
    const char* name;
    std::int32_t number;
};
// The number selects the pattern; the name is used just to label the benchmark case.
constexpr ViewPattern kViewPatterns[] = {
    {"testcard", 1}, {"grid", 2},  {"colorbar75", 3}, {"colorbar-red", 4},   {"grid-circle", 5},
    {"saw", 6},      {"sweep", 7}, {"bw-bar", 9},     {"colorbar-gray", 10}, {"colorbar100", 11},
};

// Needs a running QGuiApplication, so it is called from inside the cases and not while they are
// being registered.
int ScreenWidth() { return ScreenDeviceWidth(QGuiApplication::primaryScreen()); }

// Repeats body until 300 ms have passed, finishing the round in progress, and averages. A 70 ms
// body starts at 0, 70, 140, 210 and 280 ms, so five rounds take 350 ms and the result is 70 ms.
template <typename Body> double SecondsPerRound(Body body)
{
    const auto start = std::chrono::steady_clock::now();
    int rounds = 0;
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(300)) {
        body();
        ++rounds;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / rounds;
}

void BenchDrawOnly(benchmark::State& state, std::int32_t pattern)
{
    DisplaySettings settings;
    settings.pattern = pattern;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        DrawSettingsPattern(image, settings, MapMode::Isotropic, ScreenWidth());
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The drawing baseline is measured in the same case, just before the timed loop and at the same
// size, so vs_draw does not depend on BenchDrawOnly having run.
void BenchViewPaint(benchmark::State& state, std::int32_t pattern)
{
    DisplaySettings settings;
    settings.pattern = pattern;
    CCalvorinView view(settings);
    view.SetPaletteSizeSource([] { return 0; });
    view.resize(kWidth, kHeight);
    view.show();
    // Lets the pending show and resize events run, so the size check sees the settled size and the
    // first paint stays out of the timing.
    QCoreApplication::processEvents();
    // A platform may give the window another size; the ratio would then compare different numbers
    // of pixels.
    if (view.size() != QSize(kWidth, kHeight)) {
        state.SkipWithError("the view did not get its size");
        return;
    }
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const double drawOnly = SecondsPerRound([&] {
        DrawSettingsPattern(image, settings, MapMode::Isotropic, ScreenWidth());
        benchmark::DoNotOptimize(image.constBits());
    });

    const auto start = std::chrono::steady_clock::now();
    // repaint() paints before it returns; update() would merely queue a paint, and the loop would
    // time the queueing.
    for (auto _ : state)
        view.repaint();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // With 2 ms for drawing alone, 2.5 ms per repaint gives 1.25. The check avoids dividing by
    // zero iterations.
    if (state.iterations() > 0)
        state.counters["vs_draw"] = seconds / static_cast<double>(state.iterations()) / drawOnly;
}

// Initialising this constant registers the cases before main() starts. No application object
// exists yet, so the lambda builds no view and asks for no screen.
const bool kRegistered = [] {
    for (const ViewPattern& pattern : kViewPatterns) {
        const std::string size = "/" + std::to_string(kWidth) + "x" + std::to_string(kHeight);
        benchmark::RegisterBenchmark(("draw_only/" + std::string(pattern.name) + size).c_str(), BenchDrawOnly,
                                     pattern.number)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("view_paint/" + std::string(pattern.name) + size).c_str(), BenchViewPaint,
                                     pattern.number)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
