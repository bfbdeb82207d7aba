/*
 * Turns the text kept in the QSettings file into values the program can use, and writes changed
 * values back. Loading goes through Preferences::Read, which checks a stored value against its
 * key's type and range and otherwise hands over the key's default; the Load functions then convert
 * that text to numbers, flags, colours or monitors. Writing makes no such check, so an unsuitable
 * value is only turned away when it is next read. Functions here open a Preferences object of
 * their own and let it end at once, so no state is shared between calls except the stored file.
 */
#include "app/settings/preferences.h"

#include <string_view>

namespace {

// The stored text as the render layer's parsers take it.
struct Latin1 {
    // Owns the converted bytes because the parsers take only a view. A view from a temporary
    // Latin1 is good until the end of the full expression, so it must not be kept in a variable.
    explicit Latin1(const QString& text) : bytes(text.toLatin1()) {}
    std::string_view View() const { return {bytes.constData(), static_cast<std::size_t>(bytes.size())}; }
    QByteArray bytes;
};

// Any stored text is a flag (QVariant's reading of it) and a text; a number must be a whole one.
bool OfType(PreferenceType type, const QString& stored)
{
    if (type != PreferenceType::Number)
        return true;
    // toInt reports failure for text such as "12.5" or "abc" and for numbers an int cannot hold,
    // so those read as the default.
    bool number = false;
    stored.toInt(&number);
    return number;
}

} // namespace

namespace preference_keys {

bool IsVideoRange(const QString& stored) { return ParseVideoRange(Latin1(stored).View()).has_value(); }
bool IsColourCode(const QString& stored) { return ParseColourCode(Latin1(stored).View()).has_value(); }
bool IsColourMode(const QString& stored)
{
    return stored == QLatin1String("window") || stored == QLatin1String("field");
}
bool IsWindowPercent(const QString& stored) { return ParseListed(Latin1(stored).View(), kWindowPercents).has_value(); }
bool IsMotionSpeed(const QString& stored) { return ParseListed(Latin1(stored).View(), kMotionSpeeds).has_value(); }
bool IsMotionBackground(const QString& stored)
{
    return ParseListed(Latin1(stored).View(), kMotionBackgrounds).has_value();
}
bool IsSlideshowSeconds(const QString& stored)
{
    // Text that is no number gives 0 here, which is below the minimum of 1 and so is refused as
    // well.
    const int seconds = stored.toInt();
    return seconds >= kSlideshowMinSeconds && seconds <= kSlideshowMaxSeconds;
}

} // namespace preference_keys

using namespace preference_keys;

Preferences::Preferences() : settings_(QStringLiteral("calvorin"), QStringLiteral("calvorin")) {}

// A temporary such as Preferences().Write(...) ends with its statement, so its value is synced
// before the next statement runs.
Preferences::~Preferences() { settings_.sync(); }

std::optional<QString> Preferences::Read(const PreferenceKey& key) const
{
    const QVariant value = settings_.value(QLatin1String(key.path));
    if (value.isValid()) {
        const QString stored = value.toString();
        // The type is checked first, so a number key's range check only sees whole numbers. A
        // stored "0" for the slideshow passes the type check, fails the range of 1 to 3600 and
        // reads as "10".
        if (OfType(key.type, stored) && (!key.inRange || key.inRange(stored)))
            return stored;
    }
    if (!key.fallback)
        return std::nullopt;
    return QString::fromLatin1(key.fallback);
}

std::optional<int> Preferences::ReadNumber(const PreferenceKey& key) const
{
    const std::optional<QString> stored = Read(key);
    if (!stored)
        return std::nullopt;
    // Read has already checked stored text, but a fallback is returned unchecked, so a number
    // key's fallback must itself be a whole number.
    return stored->toInt();
}

// QVariant takes empty text, "0" and "false" in any case as false and all other text as true.
bool Preferences::ReadFlag(const PreferenceKey& key) const { return QVariant(Read(key).value_or(QString())).toBool(); }

void Preferences::Write(const PreferenceKey& key, const QVariant& value)
{
    // A slideshow value of 7200 would be stored as it is and read back as "10".
    settings_.setValue(QLatin1String(key.path), value);
}

void Preferences::RemoveGroupOf(const PreferenceKey& key)
{
    const std::string_view path(key.path);
    // The group is the part before the slash: "fullScreenMonitor/name" removes "fullScreenMonitor"
    // with its name, model and every keys.
    settings_.remove(QLatin1String(path.substr(0, path.find('/'))));
}

std::optional<MonitorKey> LoadMonitorPreference()
{
    const Preferences preferences;
    const QString name = preferences.Read(kMonitorName).value_or(QString());
    if (name.isEmpty())
        return std::nullopt;
    return MonitorKey{name, preferences.Read(kMonitorModel).value_or(QString())};
}

void SaveMonitorPreference(const std::optional<MonitorKey>& key)
{
    Preferences preferences;
    // Clearing the group first also drops the every-monitor flag, which would otherwise still win
    // in ApplyMonitorPreference. Without a key the group stays removed.
    preferences.RemoveGroupOf(kMonitorName);
    if (key) {
        preferences.Write(kMonitorName, key->name);
        preferences.Write(kMonitorModel, key->model);
    }
}

bool LoadEveryMonitorPreference() { return Preferences().ReadFlag(kEveryMonitor); }

void SaveEveryMonitorPreference()
{
    Preferences preferences;
    preferences.RemoveGroupOf(kEveryMonitor);
    preferences.Write(kEveryMonitor, true);
}

void ApplyMonitorPreference(MonitorChoice& choice)
{
    // The flag is asked first, so it wins if a file holds both it and a monitor name.
    if (LoadEveryMonitorPreference())
        choice.ChooseEvery();
    else
        choice.Choose(LoadMonitorPreference());
}

std::optional<QRect> LoadExerciserSquare()
{
    const Preferences preferences;
    const std::optional<int> x = preferences.ReadNumber(kExerciserX);
    const std::optional<int> y = preferences.ReadNumber(kExerciserY);
    const std::optional<int> size = preferences.ReadNumber(kExerciserSize);
    if (!x || !y || !size)
        return std::nullopt;
    return QRect(*x, *y, *size, *size);
}

void SaveExerciserSquare(const QRect& square)
{
    Preferences preferences;
    preferences.Write(kExerciserX, square.x());
    preferences.Write(kExerciserY, square.y());
    // One side is enough, since loading uses it for both width and height.
    preferences.Write(kExerciserSize, square.width());
}

VideoRange LoadVideoRangePreference()
{
    return ParseVideoRange(Latin1(Preferences().Read(kVideoRange).value_or(QString())).View())
        .value_or(VideoRange::Full);
}

void SaveVideoRangePreference(VideoRange range)
{
    Preferences().Write(kVideoRange, QLatin1String(VideoRangeName(range)));
}

TestChoices LoadTestChoices()
{
    const Preferences preferences;
    TestChoices choices;
    choices.customColour = ParseColourCode(Latin1(preferences.Read(kCustomColour).value_or(QString())).View())
                               .value_or(choices.customColour);
    // Any mode other than "window" means the whole field.
    choices.colourInWindow = preferences.Read(kColourMode) == QLatin1String("window");
    choices.windowPercent = preferences.ReadNumber(kWindowPercent).value_or(choices.windowPercent);
    choices.motionSpeed = preferences.ReadNumber(kMotionSpeed).value_or(choices.motionSpeed);
    choices.motionBackground = preferences.ReadNumber(kMotionBackground).value_or(choices.motionBackground);
    return choices;
}

void SaveChangedTestChoices(const TestChoices& before, const TestChoices& after)
{
    if (before == after)
        return;
    Preferences preferences;
    // A value that came from the command line is in both before and after, so it compares equal
    // and stays out of the file.
    if (before.customColour != after.customColour)
        preferences.Write(kCustomColour, QString::fromStdString(HexColourCode(after.customColour)));
    if (before.colourInWindow != after.colourInWindow)
        preferences.Write(kColourMode, after.colourInWindow ? QStringLiteral("window") : QStringLiteral("field"));
    if (before.windowPercent != after.windowPercent)
        preferences.Write(kWindowPercent, after.windowPercent);
    if (before.motionSpeed != after.motionSpeed)
        preferences.Write(kMotionSpeed, after.motionSpeed);
    if (before.motionBackground != after.motionBackground)
        preferences.Write(kMotionBackground, after.motionBackground);
}

void TestChoiceOptions::ApplyTo(TestChoices& choices) const
{
    // An option that was not given keeps the value already in choices, so the preferences must be
    // loaded before this is applied.
    choices.customColour = colour.value_or(choices.customColour);
    choices.windowPercent = windowPercent.value_or(choices.windowPercent);
    choices.motionSpeed = motionSpeed.value_or(choices.motionSpeed);
    choices.motionBackground = motionBackground.value_or(choices.motionBackground);
}

// The dereference relies on the key keeping its fallback; with a nullptr there, a missing value
// would leave an empty optional.
int LoadSlideshowSeconds() { return *Preferences().ReadNumber(kSlideshowSeconds); } // it has a default

void SaveSlideshowSeconds(int seconds) { Preferences().Write(kSlideshowSeconds, seconds); }
