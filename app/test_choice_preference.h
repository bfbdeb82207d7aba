#pragma once

#include "render/test_choices.h"

#include <optional>

// What the tests a user steers show (the custom colour and its mode, the white window's share,
// the motion bars' speed and background) and the slideshow's interval, kept in the program's own
// preferences (QSettings, organisation and application "calvorin"), never in "settings.dat". A
// stored value that is missing or not one the test offers counts as the default.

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
