#include "render/deferred_fills.h"
#include "render/draw_pattern.h"
#include "render/raster_surface.h"
#include "tests/support/render_probe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

// Fills wait in a column buffer and a list replayed band by band before they reach the pixels.
// These tests draw the same calls once that way and once with every fill written at once, and
// want the same pixels.

namespace {

struct Mapping {
    const char* name;
    int width, height;    // of the surface
    int extentX, extentY; // of the window mapped onto it
    bool isotropic;
    int viewportX = 0, viewportY = 0; // the surface's size unless set; larger ones are clipped
};
// Shrunk, one pixel per unit and enlarged, so lines fall on shared, single and several columns.
constexpr Mapping kRandomMappings[] = {
    {"shrunk", 500, 400, 1600, 1200, false},
    {"one pixel per unit", 800, 600, 800, 600, false},
    {"enlarged", 1000, 700, 400, 300, false},
    {"view", 900, 500, 800, 600, true},
};
constexpr Mapping kCanvasMappings[] = {
    {"stretched small", 640, 480, 3199, 2399, false},
    {"view, wide", 1000, 500, 3199, 2399, true},
    {"enlarged, top part", 3600, 600, 3199, 2399, false, 3600, 2700},
};

std::unique_ptr<RasterSurface> MakeSurface(const Mapping& mapping, bool batching)
{
    auto surface = std::make_unique<RasterSurface>(mapping.width, mapping.height);
    surface->SetDeferredFills(batching);
    surface->Fill(RGB(0x12, 0x34, 0x56));
    surface->SetMapMode(mapping.isotropic ? MapMode::Isotropic : MapMode::Anisotropic);
    surface->SetWindowExt(mapping.extentX, mapping.extentY);
    surface->SetViewportExt(mapping.viewportX ? mapping.viewportX : mapping.width,
                            mapping.viewportY ? mapping.viewportY : mapping.height);
    return surface;
}

// A random mix of every drawing call, heavy on full-height and shorter vertical lines that
// overlap each other and the other figures. Pixels are read in between, and must already show
// everything drawn before.
class RandomDrawing {
public:
    RandomDrawing(RasterSurface& surface, const Mapping& mapping, unsigned seed)
        : surface_(surface), random_(seed), w_(mapping.extentX), h_(mapping.extentY)
    {
    }

    std::vector<Colour> Run(int steps)
    {
        std::vector<Colour> reads;
        for (int step = 0; step < steps; ++step) {
            switch (Pick(0, 11)) {
            case 0:
                Replace(pens_, surface_.CreatePen(Pick(0, 1) ? PenStyle::Solid : PenStyle::InsideFrame, Pick(1, 3),
                                                  AnyColour()));
                break;
            case 1:
                Replace(pens_, surface_.ExtCreatePen(8, AnyColour()));
                break;
            case 2:
                Replace(brushes_, surface_.CreateSolidBrush(AnyColour()));
                break;
            case 3:
                surface_.Rectangle(X(w_ / 50), Y(h_ / 50), X(w_ / 50), Y(h_ / 50));
                break;
            case 4:
                surface_.Ellipse(X(w_ / 50), Y(h_ / 50), X(w_ / 50), Y(h_ / 50));
                break;
            case 5:
                surface_.MoveTo(X(), Y());
                surface_.LineTo(X(), Y());
                break;
            case 6:
                if (Pick(0, 1)) {
                    const int y = Y(10);
                    surface_.MoveTo(X(10), y);
                    surface_.LineTo(X(10), y);
                } else {
                    const int x = X(10);
                    surface_.MoveTo(x, Y(10));
                    surface_.LineTo(x, Y(10));
                }
                break;
            case 7:
                surface_.TextOut(X(), Y(), "Ag|");
                break;
            case 8:
                // Half the reads land on the last vertical line, where a stale pixel would show.
                if (Pick(0, 1))
                    reads.push_back(
                        ReadAt(surface_.DeviceX(lastLineX_), surface_.DeviceY((lastLineTop_ + lastLineBottom_) / 2)));
                else
                    reads.push_back(ReadAt(Pick(0, surface_.Width() - 1), Pick(0, surface_.Height() - 1)));
                break;
            default: {
                // A run of vertical lines on shared rows, as the column patterns draw them.
                const int top = Pick(0, 3) == 0 ? Pick(0, h_ - 100) : 0;
                const int bottom = Pick(0, 3) == 0 ? Pick(top, h_) : h_;
                for (int i = Pick(1, 40), x = X(20); i > 0; --i, x += Pick(0, 3)) {
                    if (Pick(0, 5) == 0)
                        Replace(pens_, surface_.CreatePen(PenStyle::Solid, 1, AnyColour()));
                    surface_.MoveTo(x, Pick(0, 1) ? top : bottom);
                    surface_.LineTo(x, Pick(0, 1) ? bottom : top);
                    lastLineX_ = x;
                    lastLineTop_ = top;
                    lastLineBottom_ = bottom;
                }
                if (Pick(0, 1))
                    reads.push_back(ReadAt(surface_.DeviceX(lastLineX_), surface_.DeviceY((top + bottom) / 2)));
                break;
            }
            }
        }
        return reads;
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    Colour AnyColour() { return RGB(Pick(0, 255), Pick(0, 255), Pick(0, 255)); }
    Colour ReadAt(std::int64_t x, std::int64_t y)
    {
        return surface_.PixelAt(static_cast<int>(std::clamp<std::int64_t>(x, 0, surface_.Width() - 1)),
                                static_cast<int>(std::clamp<std::int64_t>(y, 0, surface_.Height() - 1)));
    }
    // A coordinate on the window, or up to margin beyond its edges.
    int X(int margin = 0) { return Pick(-margin, w_ + margin); }
    int Y(int margin = 0) { return Pick(-margin, h_ + margin); }

    // Selects the new object and deletes the one it replaced, if that was ours.
    void Replace(GdiObject& current, GdiObject created)
    {
        surface_.SelectObject(created);
        if (current != kNoObject)
            surface_.DeleteObject(current);
        current = created;
    }

    RasterSurface& surface_;
    std::mt19937 random_;
    GdiObject pens_ = kNoObject;
    GdiObject brushes_ = kNoObject;
    int w_, h_; // the window extent the coordinates range over
    int lastLineX_ = 0, lastLineTop_ = 0, lastLineBottom_ = 0;
};

TEST(DeferredFills, RandomDrawingMatchesDrawingAtOnce)
{
    for (const Mapping& mapping : kRandomMappings) {
        for (unsigned seed = 1; seed <= 12; ++seed) {
            const auto batched = MakeSurface(mapping, true);
            const auto direct = MakeSurface(mapping, false);
            const std::vector<Colour> batchedReads = RandomDrawing(*batched, mapping, seed).Run(200);
            const std::vector<Colour> directReads = RandomDrawing(*direct, mapping, seed).Run(200);
            EXPECT_EQ(batchedReads, directReads) << mapping.name << ", seed " << seed;
            EXPECT_TRUE(batched->Image() == direct->Image()) << mapping.name << ", seed " << seed;
        }
    }
}

TEST(DeferredFills, EveryPatternMatchesDrawingAtOnce)
{
    for (const Mapping& mapping : kCanvasMappings) {
        for (int pattern = 1; pattern <= 11; ++pattern) {
            // The screen width only moves the columns of the test card, the Saw and the Sweep.
            const bool columns = pattern == 1 || pattern == 6 || pattern == 7;
            for (int screenWidth : columns ? std::vector<int>{800, 1920} : std::vector<int>{1024}) {
                PatternRequest request;
                request.pattern = pattern;
                request.thickLines = pattern == 5 ? 1 : 0;
                request.text1 = "Calvorin";
                request.text2 = "Test";
                const auto batched = MakeSurface(mapping, true);
                const auto direct = MakeSurface(mapping, false);
                for (RasterSurface* surface : {batched.get(), direct.get()}) {
                    surface->SetScreenSize(screenWidth, 1080);
                    request.surface = surface;
                    DrawPattern(request);
                }
                EXPECT_TRUE(batched->Image() == direct->Image())
                    << mapping.name << ", pattern " << pattern << ", screen width " << screenWidth;
            }
        }
    }
}

// Short lists of small fills that overlap, touch or just miss each other, written straight to a
// buffer: what a band writes out of order must never share a pixel with anything else.
TEST(DeferredFills, SmallOverlappingFillsMatchWritingAtOnce)
{
    constexpr int kWidth = 24, kHeight = 20;
    std::mt19937 random(7);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int round = 0; round < 3000; ++round) {
        std::vector<std::uint32_t> deferredPixels(kWidth * kHeight, 0), directPixels(kWidth * kHeight, 0);
        DeferredFills deferred, direct;
        deferred.SetTarget(deferredPixels.data(), kWidth, kHeight, kWidth);
        direct.SetTarget(directPixels.data(), kWidth, kHeight, kWidth);
        direct.SetDeferred(false);
        for (int i = pick(1, 12); i > 0; --i) {
            const int x0 = pick(0, kWidth - 1), y0 = pick(0, kHeight - 1);
            const int x1 = std::min(kWidth, x0 + pick(1, pick(0, 3) ? 6 : kWidth));
            const int y1 = std::min(kHeight, y0 + pick(1, pick(0, 3) ? 6 : kHeight));
            const std::uint32_t value = 0xFF000000u | static_cast<std::uint32_t>(pick(1, 5));
            for (DeferredFills* fills : {&deferred, &direct})
                fills->Fill(x0, x1, y0, y1, value);
            if (pick(0, 7) == 0)
                deferred.Flush();
        }
        deferred.Flush();
        ASSERT_EQ(deferredPixels, directPixels) << "round " << round;
    }
}

constexpr std::uint32_t kCleared = 0xFF123456u;

// The columns really do wait, so the comparisons above cover the batch; memory given to the
// surface holds them once it is flushed or the surface is gone.
TEST(DeferredFills, MemoryGivenToTheSurfaceIsCompleteAfterFlushOrDestruction)
{
    std::vector<std::uint32_t> memory(64 * 32, kCleared);
    auto drawColumns = [](RasterSurface& surface) {
        const GdiObject pen = surface.CreatePen(PenStyle::Solid, 1, RGB(255, 0, 0));
        const GdiObject old = surface.SelectObject(pen);
        for (int x = 10; x < 20; ++x) {
            surface.MoveTo(x, 0);
            surface.LineTo(x, 32);
        }
        surface.SelectObject(old);
        surface.DeleteObject(pen);
    };
    {
        RasterSurface surface(memory.data(), 64, 32, 64 * 4);
        drawColumns(surface);
        EXPECT_EQ(memory[5 * 64 + 15], kCleared);
        surface.Flush();
        EXPECT_EQ(memory[5 * 64 + 15], 0xFFFF0000u);
        std::fill(memory.begin(), memory.end(), kCleared);
        drawColumns(surface);
    }
    EXPECT_EQ(memory[31 * 64 + 10], 0xFFFF0000u);
    EXPECT_EQ(memory[31 * 64 + 19], 0xFFFF0000u);
    EXPECT_EQ(memory[31 * 64 + 20], kCleared);
}

TEST(DeferredFills, AnEarlierImageShowsColumnsOnceTheSurfaceIsRead)
{
    RasterSurface surface(64, 32);
    surface.Fill(RGB(0, 0, 0));
    const QImage before = surface.Image();
    const GdiObject pen = surface.CreatePen(PenStyle::Solid, 1, RGB(0, 255, 0));
    surface.SelectObject(pen);
    surface.MoveTo(7, 0);
    surface.LineTo(7, 32);
    EXPECT_EQ(surface.Image().pixel(7, 20), qRgb(0, 255, 0));
    EXPECT_EQ(before.pixel(7, 20), qRgb(0, 255, 0)); // the same memory, now written
}

} // namespace
