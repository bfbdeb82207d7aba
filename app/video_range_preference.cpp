#include "app/video_range_preference.h"

#include <QSettings>

namespace {

constexpr auto kKey = "videoLevels/range";

} // namespace

std::optional<VideoRange> ParseVideoRange(std::string_view text)
{
    if (text == "full")
        return VideoRange::Full;
    if (text == "limited")
        return VideoRange::Limited;
    return std::nullopt;
}

const char* VideoRangeName(VideoRange range) { return range == VideoRange::Limited ? "limited" : "full"; }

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
