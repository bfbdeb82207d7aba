/*
 * Stores the range by name, not by enumerator value, so VideoRangeName and ParseVideoRange must
 * agree on the spelling: a name the parser rejects would load as full range.
 */
#include "app/video_range_preference.h"

#include <QSettings>

namespace {

// Shared by load and save; QSettings treats the part before the slash as a group.
constexpr auto kKey = "videoLevels/range";

} // namespace

VideoRange LoadVideoRangePreference()
{
    const QSettings preferences(QStringLiteral("calvorin"), QStringLiteral("calvorin"));
    const QByteArray stored = preferences.value(QLatin1String(kKey)).toString().toLatin1();
    return ParseVideoRange(std::string_view(stored.constData(), static_cast<std::size_t>(stored.size())))
        .value_or(VideoRange::Full);
}

void SaveVideoRangePreference(VideoRange range)
{
    QSettings preferences(QStringLiteral("calvorin"), QStringLiteral("calvorin"));
    preferences.setValue(QLatin1String(kKey), QLatin1String(VideoRangeName(range)));
    preferences.sync();
}
