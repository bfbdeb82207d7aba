#include "app/list_screens.h"

#include "surfaces/monitor_list.h"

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
    bool isNumber = false;
    const int number = argument.toInt(&isNumber);
    const auto& all = monitors.Monitors();
    if (isNumber && number >= 1 && static_cast<std::size_t>(number) <= all.size())
        return KeyOf(all[static_cast<std::size_t>(number - 1)]);
    return std::nullopt;
}
