#pragma once

#include "render/broadcast/video_levels.h"
#include "render/test_choices.h"
#include "surfaces/monitors/monitor_choice.h"

#include <QRect>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <array>
#include <optional>

// The program's own preferences, kept by QSettings (organisation and application "calvorin", so
// ~/.config/calvorin/calvorin.conf) beside "settings.dat", whose bytes stay as they are. Every
// key the program keeps there is declared below, once, and read and written only through this
// module. A stored value that is not of its key's type or not in its range reads as the default,
// so a hand-edited or older file never reaches the program as a value it does not offer.

enum class PreferenceType { Number, Flag, Text };

struct PreferenceKey {
    const char* path; // "group/name", as written in calvorin.conf
    PreferenceType type;
    // The default, written as it is stored; nullptr: none, the value is missing until saved.
    const char* fallback;
    // Whether a stored value of the right type is one the program takes; nullptr takes them all.
    bool (*inRange)(const QString& stored);
};

namespace preference_keys {

bool IsVideoRange(const QString& stored);
bool IsColourCode(const QString& stored);
bool IsColourMode(const QString& stored);
bool IsWindowPercent(const QString& stored);
bool IsMotionSpeed(const QString& stored);
bool IsMotionBackground(const QString& stored);
bool IsSlideshowSeconds(const QString& stored);

// The monitor full screen opens on: its connector and model, or every monitor at once.
inline constexpr PreferenceKey kMonitorName{"fullScreenMonitor/name", PreferenceType::Text, "", nullptr};
inline constexpr PreferenceKey kMonitorModel{"fullScreenMonitor/model", PreferenceType::Text, "", nullptr};
inline constexpr PreferenceKey kEveryMonitor{"fullScreenMonitor/every", PreferenceType::Flag, "false", nullptr};
// Where the pixel exerciser's square was left, in device pixels; all three or none.
inline constexpr PreferenceKey kExerciserX{"pixelExerciser/x", PreferenceType::Number, nullptr, nullptr};
inline constexpr PreferenceKey kExerciserY{"pixelExerciser/y", PreferenceType::Number, nullptr, nullptr};
inline constexpr PreferenceKey kExerciserSize{"pixelExerciser/size", PreferenceType::Number, nullptr, nullptr};
// The range the broadcast bars are drawn in.
inline constexpr PreferenceKey kVideoRange{"videoLevels/range", PreferenceType::Text, "full", IsVideoRange};
// What the tests a user steers show. The defaults are those of TestChoices.
inline constexpr PreferenceKey kCustomColour{"steeredTests/colour", PreferenceType::Text, "#808080", IsColourCode};
inline constexpr PreferenceKey kColourMode{"steeredTests/colourMode", PreferenceType::Text, "field", IsColourMode};
inline constexpr PreferenceKey kWindowPercent{"steeredTests/windowPercent", PreferenceType::Number, "10",
                                              IsWindowPercent};
inline constexpr PreferenceKey kMotionSpeed{"steeredTests/motionSpeed", PreferenceType::Number, "4", IsMotionSpeed};
inline constexpr PreferenceKey kMotionBackground{"steeredTests/motionBackground", PreferenceType::Number, "64",
                                                 IsMotionBackground};
// Seconds between the slideshow's patterns.
inline constexpr PreferenceKey kSlideshowSeconds{"slideshow/seconds", PreferenceType::Number, "10", IsSlideshowSeconds};

} // namespace preference_keys

// Every key the program keeps.
inline constexpr std::array kPreferenceKeys = {
    preference_keys::kMonitorName,     preference_keys::kMonitorModel, preference_keys::kEveryMonitor,
    preference_keys::kExerciserX,      preference_keys::kExerciserY,   preference_keys::kExerciserSize,
    preference_keys::kVideoRange,      preference_keys::kCustomColour, preference_keys::kColourMode,
    preference_keys::kWindowPercent,   preference_keys::kMotionSpeed,  preference_keys::kMotionBackground,
    preference_keys::kSlideshowSeconds};

// The preferences file, open for one reading or writing; what was written is on disk when it ends.
class Preferences {
public:
    Preferences();
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // The stored value when it is of the key's type and in its range, else the key's default
    // (nullopt when it has none), as stored text.
    std::optional<QString> Read(const PreferenceKey& key) const;
    std::optional<int> ReadNumber(const PreferenceKey& key) const;
    bool ReadFlag(const PreferenceKey& key) const;
    void Write(const PreferenceKey& key, const QVariant& value);
    // Removes the key's whole group, what this program did not write there too.
    void RemoveGroupOf(const PreferenceKey& key);

private:
    QSettings settings_;
};

// The monitor chosen for full screen. nullopt: where the main window is (or every monitor).
std::optional<MonitorKey> LoadMonitorPreference();
void SaveMonitorPreference(const std::optional<MonitorKey>& key);
// Every monitor at once is a value of its own beside the connector and model, which it clears.
bool LoadEveryMonitorPreference();
void SaveEveryMonitorPreference();
// Chooses what the preferences remember: every monitor, one monitor, or where the main window is.
void ApplyMonitorPreference(MonitorChoice& choice);

// Where the pixel exerciser's square was left.
std::optional<QRect> LoadExerciserSquare();
void SaveExerciserSquare(const QRect& square);

// Full range until a user chooses otherwise.
VideoRange LoadVideoRangePreference();
void SaveVideoRangePreference(VideoRange range);

TestChoices LoadTestChoices();
// Writes each remembered choice that differs between before and after, and only those, so a
// value the command line gave for one run is not written for a change of another.
void SaveChangedTestChoices(const TestChoices& before, const TestChoices& after);

// The command line's values for one run, over the preferences.
struct TestChoiceOptions {
    std::optional<Colour> colour;
    std::optional<int> windowPercent;
    std::optional<int> motionSpeed;
    std::optional<int> motionBackground;

    void ApplyTo(TestChoices& choices) const;
};

// Seconds between the slideshow's patterns, 1 to 3600; 10 until a user chooses.
inline constexpr int kSlideshowMinSeconds = 1;
inline constexpr int kSlideshowMaxSeconds = 3600;
int LoadSlideshowSeconds();
void SaveSlideshowSeconds(int seconds);
