#pragma once

// Whether this process talks to a Wayland compositor. Some things an X11 program may do are not
// given to a Wayland client (placing its windows, reading the screen, asking for the keyboard's
// lock state); where that matters the program does something else on Wayland.
bool IsWayland();
