// libFuzzer target for the EDID reader: any bytes at all must either be refused or read into
// facts that hold together, without reading outside the input.
#include "surfaces/monitors/edid.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // No list of makers: looking one up on every input would only slow the search down.
    const EdidResult result = ReadEdid({data, size}, "");
    if (result.info.has_value() == result.error.has_value())
        std::abort();
    if (!result.info)
        return 0;
    const EdidInfo& info = *result.info;
    if (info.bytes.size() != 128 * (1 + std::size_t{data[126]}) || info.pnpId.size() != 3 ||
        info.displayName.size() > 13 || info.textSerial.size() > 13)
        std::abort();
    if (const auto native = info.NativeMode()) {
        if (native->width <= 0 || native->height <= 0)
            std::abort();
        if (native->refreshHz && !std::isfinite(*native->refreshHz))
            std::abort();
    }
    if (const auto mm = info.PhysicalSizeMm(); mm && ((*mm)[0] <= 0 || (*mm)[1] <= 0))
        std::abort();
    (void)info.Serial();
    return 0;
}
