/*
 * Keeps the steered tests' choices and the slideshow interval in QSettings. Loading starts from a
 * default TestChoices and hands each field's own default to the parser as fallback, so the
 * defaults are stated in that struct and not repeated here. Saving compares two snapshots field by
 * field. ApplyTo works on the struct in memory and leaves the stored preferences alone.
 */
#include "app/test_choice_preference.h"

#include <QSettings>

namespace {

constexpr auto kGroup = "steeredTests";

// Goes through text, so a number stored as an integer or as a string reads alike; a missing key
// arrives as an empty string. When ParseListed returns no value, fallback is used.
template <std::size_t N>
int Listed(const QSettings& stored, const char* key, const std::array<int, N>& list, int fallback)
{
    const QByteArray text = stored.value(QLatin1String(key)).toString().toLatin1();
    return ParseListed(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), list)
        .value_or(fallback);
}

} // namespace

TestChoices LoadTestChoices()
{
    QSettings stored(QStringLiteral("calvorin"), QStringLiteral("calvorin"));
    stored.beginGroup(QLatin1String(kGroup));
    TestChoices choices;
    const QByteArray colour = stored.value(QStringLiteral("colour")).toString().toLatin1();
    choices.customColour =
        ParseColourCode(std::string_view(colour.constData(), static_cast<std::size_t>(colour.size())))
            .value_or(choices.customColour);
    // Exactly "window" gives true; a missing or different word gives false, whatever default the
    // struct holds.
    choices.colourInWindow = stored.value(QStringLiteral("colourMode")).toString() == QLatin1String("window");
    choices.windowPercent = Listed(stored, "windowPercent", kWindowPercents, choices.windowPercent);
    choices.motionSpeed = Listed(stored, "motionSpeed", kMotionSpeeds, choices.motionSpeed);
    choices.motionBackground = Listed(stored, "motionBackground", kMotionBackgrounds, choices.motionBackground);
    return choices;
}

void SaveChangedTestChoices(const TestChoices& before, const TestChoices& after)
{
    if (before == after)
        return;
    QSettings stored(QStringLiteral("calvorin"), QStringLiteral("calvorin"));
    stored.beginGroup(QLatin1String(kGroup));
    // Each key is set on its own: if windowPercent alone differs, the other four keep what is
    // stored.
    if (before.customColour != after.customColour)
        stored.setValue(QStringLiteral("colour"), QString::fromStdString(HexColourCode(after.customColour)));
    // "window" must stay the word LoadTestChoices compares with; "field" reads back as false
    // because it is not that word.
    if (before.colourInWindow != after.colourInWindow)
        stored.setValue(QStringLiteral("colourMode"),
                        after.colourInWindow ? QStringLiteral("window") : QStringLiteral("field"));
    if (before.windowPercent != after.windowPercent)
        stored.setValue(QStringLiteral("windowPercent"), after.windowPercent);
    if (before.motionSpeed != after.motionSpeed)
        stored.setValue(QStringLiteral("motionSpeed"), after.motionSpeed);
    if (before.motionBackground != after.motionBackground)
        stored.setValue(QStringLiteral("motionBackground"), after.motionBackground);
    stored.endGroup();
    stored.sync();
}

// An option that was not given leaves the value already in choices. The colour mode has no option,
// so it stays as loaded.
void TestChoiceOptions::ApplyTo(TestChoices& choices) const
{
    choices.customColour = colour.value_or(choices.customColour);
    choices.windowPercent = windowPercent.value_or(choices.windowPercent);
    choices.motionSpeed = motionSpeed.value_or(choices.motionSpeed);
    choices.motionBackground = motionBackground.value_or(choices.motionBackground);
}

int LoadSlideshowSeconds()
{
    const QSettings stored(QStringLiteral("calvorin"), QStringLiteral("calvorin"));
    bool read = false;
    const int seconds = stored.value(QStringLiteral("slideshow/seconds")).toInt(&read);
    // read is false for a missing or non-numeric value. 3600 is accepted; 3601 and 0 give 10.
    return read && seconds >= kSlideshowMinSeconds && seconds <= kSlideshowMaxSeconds ? seconds : 10;
}

void SaveSlideshowSeconds(int seconds)
{
    QSettings stored(QStringLiteral("calvorin"), QStringLiteral("calvorin"));
    // No range check here: a 0 would be stored, then read back as 10.
    stored.setValue(QStringLiteral("slideshow/seconds"), seconds);
    stored.sync();
}
