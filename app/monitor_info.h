#pragma once

#include "surfaces/monitors/monitor_choice.h"

#include <QString>

#include <optional>

class MonitorList;

// --monitor-info: what is known of every monitor (or of the one given), as blocks of text or as
// one JSON array; returns the exit status.
int PrintMonitorInfo(const MonitorList& monitors, const std::optional<MonitorKey>& only, bool json);

// --monitor-info --edid FILE: the same of a saved EDID, with no display needed. A file that
// cannot be read, is not an EDID or is cut short is reported in one line; exit status 2.
int PrintEdidFileInfo(const QString& path, bool json);
