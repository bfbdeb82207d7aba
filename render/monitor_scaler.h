#pragma once

#include <QString>

// A monitor driven at a mode other than its panel's native one resamples every picture in its own
// scaler, past anything the program can see: the pixel tests' legend says so in a line of its own.
struct MonitorScaler {
    int panelWidth = 0; // the panel's native mode
    int panelHeight = 0;
    int signalWidth = 0; // the mode it is driven at
    int signalHeight = 0;

    bool operator==(const MonitorScaler&) const = default;
};

// "The monitor scales: its panel is 2560×1440, this signal 1920×1080"
QString MonitorScalerLine(const MonitorScaler& scaler);
