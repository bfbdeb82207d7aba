#pragma once

#include <cstdint>

// How the ten-bit gradients' legend says how many bits a channel its picture carries: a window
// says what it hands the display server, calvorin-render what its file holds.
enum class DepthWording : std::uint8_t {
    ToTheDisplay, // "· 10 bits to the display"
    InThisImage,  // "· 10 bits in this image"
};
