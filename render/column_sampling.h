#pragma once

#include <cstdint>

// The ramps, the sweep and the gratings are drawn one vertical line per sample column, at twice
// the screen's horizontal resolution, so their fine structure survives at full screen.
struct ColumnSampling {
    std::int32_t columnCount = 0;
    double columnCountReal = 0.0;
    double columnStep = 0.0; // 3200 / columnCount: columns run from 0 to just below 3200

    static ColumnSampling ForScreenWidth(std::int32_t screenWidth)
    {
        ColumnSampling sampling;
        sampling.columnCount = 2 * screenWidth;
        sampling.columnCountReal = static_cast<double>(sampling.columnCount);
        sampling.columnStep = 3200.0 / sampling.columnCountReal;
        return sampling;
    }

    // Several columns share one x whenever the step is below 1 (screens wider than 1600 pixels).
    std::int32_t X(std::int32_t column) const { return static_cast<std::int32_t>(column * columnStep); }
};
