#pragma once

#include "surfaces/display_settings.h"
#include "surfaces/key_table.h"

#include <optional>

// The keys of the test shown, which take precedence over the shared table while it is shown:
// the custom colour's arrows, Space and Enter, the white window's Up and Down, and the motion
// bars' arrows. nullopt for a key the test shown does not take; the shared table has it then.
std::optional<KeyResult> ApplyTestKey(DisplaySettings& settings, int key, Qt::KeyboardModifiers modifiers);
