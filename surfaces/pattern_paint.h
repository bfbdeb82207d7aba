#pragma once

#include "render/drawing_surface.h"
#include "render/motion_status.h"
#include "render/pattern_request.h"
#include "surfaces/display_settings.h"

#include <QImage>

#include <optional>

class QScreen;

// The snapshot a paint hands to DrawPattern, with the texts as copies.
PatternRequest RequestFromSettings(const DisplaySettings& settings, DrawingSurface* surface);

// Draws the pattern the settings describe onto image (Format_RGB32), whose whole area stands for
// the client area. A panel test covers every pixel; a classic pattern's canvas is mapped onto it
// isotropically (the view) or anisotropically (full screen), the column sampling following a
// screen screenWidth device pixels wide, and what it leaves undrawn keeps the image's pixels.
// A test that moves draws the frame and legend figures that motion gives; a still panel test's
// legend warns of the monitor's scaler where one is given.
void DrawSettingsPattern(QImage& image, const DisplaySettings& settings, MapMode mode, int screenWidth,
                         const MotionStatus& motion = {}, const std::optional<MonitorScaler>& monitorScaler = {});

// Whether drawing the settings' pattern as DrawSettingsPattern does sets every pixel of the
// canvas, so that only what lies beside the canvas needs erasing first. The Saw and the Sweep
// draw one line per sample column and leave gaps between them on a canvas wider than the
// sampling; numbers without a pattern draw nothing.
bool PatternCoversCanvas(QImage& image, const DisplaySettings& settings, MapMode mode, int screenWidth);

// A screen's width in device pixels, as the column sampling counts it.
int ScreenDeviceWidth(const QScreen* screen);

// Entries of the screen's system palette: 256 at 8 bits per pixel, 16 at 4, otherwise none (0).
int PaletteSizeOf(const QScreen* screen);
