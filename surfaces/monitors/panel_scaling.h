#pragma once

#include "render/monitor_scaler.h"
#include "surfaces/monitors/monitor_list.h"

#include <optional>

// What the legends, the menus and the checkup say of a monitor that is driven at a mode other
// than its panel's native one; nullopt where it runs at its native mode, or where that is unknown.
std::optional<MonitorScaler> MonitorScalerOf(const MonitorInfo& monitor);
