#pragma once

class QImage;
class QScreen;

// The bits a channel the program hands the display server for a full-screen picture on this
// monitor: 10 where the server takes ten-bit pixels from it (an X11 screen of depth 30; a Wayland
// compositor that takes XRGB2101010 shared-memory buffers, on an output the program's own surface
// covers pixel for pixel), otherwise 8. It is the program's own link only: the desktop, the
// cable's mode and the panel may still cut to 8 bits.
int PresentedBitsPerChannel(const QScreen* screen);

// Whether a window's backing store keeps ten bits a channel, as Qt's does on an X server of depth
// 30 for a window of a visual of that depth.
bool KeepsTenBits(const QImage& store);
