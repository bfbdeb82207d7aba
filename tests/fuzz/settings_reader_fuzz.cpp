// libFuzzer target for the settings file reader: any bytes at all must either load completely or
// leave the record untouched, and whatever loads must survive a save and a load unchanged.
#include "app/settings/settings_format.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    DisplaySettings settings;
    settings.pattern = -12345; // no valid file can be half-read into this unnoticed
    settings.text1 = "untouched";
    const DisplaySettings before = settings;

    if (!DecodeSettings(bytes, settings)) {
        if (!(settings == before))
            std::abort();
        return 0;
    }
    DisplaySettings again;
    if (!DecodeSettings(EncodeSettings(settings), again) || !(again == settings))
        std::abort();
    return 0;
}
