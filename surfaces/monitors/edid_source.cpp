#include "surfaces/monitors/edid_source.h"

// Placeholder until the sources are read: no monitor has an EDID yet.
std::vector<std::uint8_t> ReadScreenEdid(const QScreen&) { return {}; }
