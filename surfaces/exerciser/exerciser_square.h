#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// Where the pixel exerciser's square is and how it moves, in device pixels: every move and resize
// keeps it whole on the screen.
namespace ExerciserSquare {

constexpr int kFirstSize = 64;
constexpr int kMinSize = 8;
constexpr int kMaxSize = 512;
constexpr int kSizeStep = 8;
// The readout's box fits within this, in device pixels.
constexpr QSize kReadoutLimit(480, 160);

// Pushes the square back onto a screen of `screen` device pixels; one larger than the screen
// shrinks to fit it (never below the smallest size the screen allows).
QRect Clamped(QRect square, QSize screen);

// Where it starts: where it was left last time, clamped, else 64 x 64 in the middle with its top
// left pixel at ((W - 64) / 2, (H - 64) / 2).
QRect Start(const std::optional<QRect>& remembered, QSize screen);

// Moved by (dx, dy), clamped.
QRect Moved(QRect square, QPoint by, QSize screen);

// Grown or shrunk by `steps` sizes of 8 pixels, between 8 and 512, around its centre, clamped.
QRect Resized(QRect square, int steps, QSize screen);

// Centred on a clicked pixel: its top left pixel at (x - size / 2, y - size / 2), clamped.
QRect CentredOn(QRect square, QPoint pixel, QSize screen);

// The readout's rectangle of `size` (within kReadoutLimit) in the corner of the screen farthest
// from the square, the top left corner on a tie, `margin` pixels in from the edges.
QRect ReadoutPlace(QRect square, QSize size, QSize screen, int margin);

} // namespace ExerciserSquare
