/*
 * Builds the legend's scaler line through Qt's translation lookup.
 */
#include "render/monitor_scaler.h"

#include <QCoreApplication>

QString MonitorScalerLine(const MonitorScaler& scaler)
{
    // Each arg fills the lowest-numbered marker left, so the calls keep this order.
    return QCoreApplication::translate("MonitorScaler", "The monitor scales: its panel is %1×%2, this signal %3×%4")
        .arg(scaler.panelWidth)
        .arg(scaler.panelHeight)
        .arg(scaler.signalWidth)
        .arg(scaler.signalHeight);
}
