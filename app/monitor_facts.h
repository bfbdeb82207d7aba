#pragma once

#include "surfaces/monitors/monitor_list.h"

#include <QJsonObject>
#include <QString>

// What is known of one monitor, from its EDID and from the display server, as --monitor-info
// prints it and the checkup's report keeps it. A monitor read from a saved EDID file has no
// connector and no current mode: those facts are null.

// One object with the keys connector, make, pnpId, model, serial, manufactured, edidVersion,
// currentMode, nativeMode, atNativeMode, physicalSizeMm, gamma, primaries, hdr, checksumsOk and edid.
QJsonObject MonitorFactsJson(const MonitorInfo& monitor);

// The same facts as a block of lines for a person, headed by the connector (or by heading when
// there is none), each line ending in a line feed.
QString MonitorFactsText(const MonitorInfo& monitor, const QString& heading = {});
