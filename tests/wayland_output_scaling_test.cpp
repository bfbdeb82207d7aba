/*
 * Checks how an output's mode, its logical size and the buffer scale told to Qt yield a scaling
 * verdict: whether a buffer pixel lands on one output pixel, and by what factor the output is
 * scaled if not. A result is absent when a size is missing or the platform is not Wayland.
 */
#include "surfaces/monitors/wayland_output_scaling.h"

#include <gtest/gtest.h>

namespace {

struct ScalingCase {
    const char* what;
    QSize mode;
    QSize logical;
    int bufferScale;
    bool oneToOne;
    double factor;
};

TEST(WaylandOutputScaling, ModeAgainstLogicalSizeTimesBufferScale)
{
    // One to one means logical size times buffer scale equals the mode: 800x500 at 2 gives
    // 1600x1000. Otherwise the factor is mode over logical size, freed of whole-pixel rounding:
    // 1280 / 853 is 1.5006 and must come out as 1.5. A buffer scale of 0 counts as 1.
    const ScalingCase cases[] = {
        {"unscaled", {1920, 1080}, {1920, 1080}, 1, true, 1},
        {"integer scale: Qt renders at it", {1600, 1000}, {800, 500}, 2, true, 1},
        {"1.5, truncated by the compositor", {1280, 800}, {853, 533}, 2, false, 1.5},
        {"1.5, rounded by the compositor", {1280, 800}, {853, 534}, 2, false, 1.5},
        {"1.25, exact", {1920, 1080}, {1536, 864}, 2, false, 1.25},
        {"1.3 needs its one decimal", {2560, 1440}, {1969, 1107}, 2, false, 1.3},
        {"1.75 needs both decimals", {3840, 2160}, {2194, 1234}, 2, false, 1.75},
        {"a compositor that scales by 2 but tells Qt 1", {3840, 2160}, {1920, 1080}, 1, false, 2},
        {"shrunk below its mode", {1280, 720}, {2560, 1440}, 1, false, 0.5},
        {"no buffer scale told", {1920, 1080}, {1920, 1080}, 0, true, 1},
    };
    for (const auto& c : cases) {
        const auto scaling = WaylandScalingFromSizes(c.mode, c.logical, c.bufferScale);
        ASSERT_TRUE(scaling) << c.what;
        EXPECT_EQ(scaling->oneToOne, c.oneToOne) << c.what;
        EXPECT_EQ(scaling->factor, c.factor) << c.what; // exactly the decimal, not 1.5006
    }
}

TEST(WaylandOutputScaling, UnknownWithoutBothSizes)
{
    EXPECT_FALSE(WaylandScalingFromSizes({1920, 1080}, {}, 1));
    EXPECT_FALSE(WaylandScalingFromSizes({}, {1920, 1080}, 1));
}

TEST(WaylandOutputScaling, UnknownOffWayland)
{
    // The tests run on the offscreen platform: no compositor is asked, whatever the environment.
    EXPECT_FALSE(WaylandOutputScaling(QStringLiteral("HEADLESS-1")));
}

} // namespace
