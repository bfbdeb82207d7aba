#pragma once

#include "surfaces/monitors/monitor_choice.h"

#include <optional>

// The monitor chosen for full screen, kept in the program's own preferences (QSettings,
// organisation and application "calvorin"), beside "settings.dat", whose bytes stay as they are.
// nullopt: where the main window is (or every monitor).
std::optional<MonitorKey> LoadMonitorPreference();
void SaveMonitorPreference(const std::optional<MonitorKey>& key);
// Every monitor at once is a value of its own beside the connector and model, which it clears.
bool LoadEveryMonitorPreference();
void SaveEveryMonitorPreference();
// Chooses what the preferences remember: every monitor, one monitor, or where the main window is.
void ApplyMonitorPreference(MonitorChoice& choice);
