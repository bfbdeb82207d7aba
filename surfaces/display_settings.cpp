/*
 * Hands every caller the same settings object, built on first call.
 */
#include "surfaces/display_settings.h"

DisplaySettings& TheDisplaySettings()
{
    static DisplaySettings settings;
    return settings;
}
