/*
 * Pairs a monitor's native size with its current one when the two differ.
 */
#include "surfaces/monitors/panel_scaling.h"

std::optional<MonitorScaler> MonitorScalerOf(const MonitorInfo& monitor)
{
    // An unknown native mode counts as native, so nativeMode is set past this point.
    if (AtNativeMode(monitor).value_or(true))
        return std::nullopt;
    return MonitorScaler{monitor.nativeMode->width(), monitor.nativeMode->height(), monitor.deviceSize.width(),
                         monitor.deviceSize.height()};
}
