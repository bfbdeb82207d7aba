#pragma once

#include "surfaces/monitors/monitor_choice.h"

#include <optional>

// The monitor chosen for full screen, kept in the program's own preferences (QSettings,
// organisation and application "calvorin"), beside "settings.dat", whose bytes stay as they are.
// nullopt: where the main window is.
std::optional<MonitorKey> LoadMonitorPreference();
void SaveMonitorPreference(const std::optional<MonitorKey>& key);
