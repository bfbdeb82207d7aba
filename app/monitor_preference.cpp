/*
 * Stores the full-screen choice in QSettings as one of three states: every monitor, one monitor by
 * name and model, or neither. Each save clears the group first, so two states are not stored side
 * by side.
 */
#include "app/monitor_preference.h"

#include <QSettings>

namespace {

constexpr auto kGroup = "fullScreenMonitor";

} // namespace

std::optional<MonitorKey> LoadMonitorPreference()
{
    QSettings preferences(QStringLiteral("calvorin"), QStringLiteral("calvorin"));
    preferences.beginGroup(QLatin1String(kGroup));
    const QString name = preferences.value(QStringLiteral("name")).toString();
    // The name decides: a model without a name is ignored. Saving every monitor clears the name,
    // so that state gives nullopt here too.
    if (name.isEmpty())
        return std::nullopt;
    return MonitorKey{name, preferences.value(QStringLiteral("model")).toString()};
}

void SaveMonitorPreference(const std::optional<MonitorKey>& key)
{
    QSettings preferences(QStringLiteral("calvorin"), QStringLiteral("calvorin"));
    // Removing the group takes its keys with it. An old "every" left behind would win over the
    // monitor saved here, because ApplyMonitorPreference asks for it first.
    preferences.remove(QLatin1String(kGroup));
    if (key) {
        preferences.beginGroup(QLatin1String(kGroup));
        preferences.setValue(QStringLiteral("name"), key->name);
        preferences.setValue(QStringLiteral("model"), key->model);
        preferences.endGroup();
    }
    preferences.sync();
}

bool LoadEveryMonitorPreference()
{
    QSettings preferences(QStringLiteral("calvorin"), QStringLiteral("calvorin"));
    return preferences.value(QLatin1String(kGroup) + QStringLiteral("/every")).toBool();
}

void SaveEveryMonitorPreference()
{
    QSettings preferences(QStringLiteral("calvorin"), QStringLiteral("calvorin"));
    preferences.remove(QLatin1String(kGroup));
    preferences.setValue(QLatin1String(kGroup) + QStringLiteral("/every"), true);
    preferences.sync();
}

void ApplyMonitorPreference(MonitorChoice& choice)
{
    if (LoadEveryMonitorPreference())
        choice.ChooseEvery();
    else
        choice.Choose(LoadMonitorPreference());
}
