#pragma once

#include "surfaces/monitors/monitor_choice.h"

#include <QString>

#include <optional>

class MonitorList;

// Prints one line per monitor, in Qt's order, for --list-screens; returns the exit status.
int ListScreens(const MonitorList& monitors);

// The monitor that --screen names: a connector name, or a number from 1 in --list-screens order.
std::optional<MonitorKey> FindScreenArgument(const MonitorList& monitors, const QString& argument);
