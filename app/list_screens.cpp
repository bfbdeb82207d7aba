/*
 * Prints the monitors and turns an argument back into a monitor's key. A name is tried before a
 * number, so a connector named "2" would win over the second position.
 */
#include "app/list_screens.h"

#include "surfaces/monitors/monitor_list.h"

#include <cstdio>

int ListScreens(const MonitorList& monitors)
{
    for (const MonitorInfo& monitor : monitors.Monitors())
        std::printf("%s\n", MonitorListLine(monitor).toUtf8().constData());
    std::fflush(stdout);
    return 0;
}

std::optional<MonitorKey> FindScreenArgument(const MonitorList& monitors, const QString& argument)
{
    if (const MonitorInfo* monitor = monitors.FindByName(argument))
        return KeyOf(*monitor);
    // Digits only: QString::toInt would also take " 1" and "+1".
    bool isNumber = !argument.isEmpty();
    for (const QChar c : argument)
        isNumber = isNumber && c >= u'0' && c <= u'9';
    // toInt writes the flag again, so digits too large for an int are refused.
    const int number = isNumber ? argument.toInt(&isNumber) : 0;
    const auto& all = monitors.Monitors();
    // With two monitors "2" picks all[1]; "0" and "3" give nullopt.
    if (isNumber && number >= 1 && static_cast<std::size_t>(number) <= all.size())
        return KeyOf(all[static_cast<std::size_t>(number - 1)]);
    return std::nullopt;
}
