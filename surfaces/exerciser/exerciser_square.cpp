/*
 * Works out, in device pixels, where the square and its readout go, and keeps no state of its own.
 * Start, Moved, Resized and CentredOn each compute a wanted square and pass it through Clamped, so
 * what they return fits the screen. ReadoutPlace then picks a corner for the box from such a
 * square.
 */
#include "surfaces/exerciser/exerciser_square.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace ExerciserSquare {

QRect Clamped(QRect square, QSize screen)
{
    // Only the width counts. The inner max keeps the upper bound at 1 or more on an empty screen,
    // since std::clamp needs low <= high.
    const int side = std::clamp(square.width(), 1, std::max(1, std::min(screen.width(), screen.height())));
    square.setSize(QSize(side, side));
    // A side of 64 at x = 1900 on a 1920 pixel wide screen goes back to 1920 - 64 = 1856.
    const int x = std::clamp(square.x(), 0, std::max(0, screen.width() - side));
    const int y = std::clamp(square.y(), 0, std::max(0, screen.height() - side));
    square.moveTopLeft(QPoint(x, y));
    return square;
}

QRect Start(const std::optional<QRect>& remembered, QSize screen)
{
    if (remembered && remembered->width() >= kMinSize && remembered->width() <= kMaxSize &&
        remembered->width() == remembered->height())
        return Clamped(*remembered, screen);
    return Clamped(QRect((screen.width() - kFirstSize) / 2, (screen.height() - kFirstSize) / 2, kFirstSize, kFirstSize),
                   screen);
}

QRect Moved(QRect square, QPoint by, QSize screen) { return Clamped(square.translated(by), screen); }

QRect Resized(QRect square, int steps, QSize screen)
{
    // The side is limited before the change is taken, so a further step at 512 gives a change of 0
    // and the square stays put.
    const int side = std::clamp(square.width() + steps * kSizeStep, kMinSize, kMaxSize);
    // The centre stays where it was: the top left moves by half the change, rounded down.
    const int change = side - square.width();
    QRect resized(square.x() - change / 2, square.y() - change / 2, side, side);
    return Clamped(resized, screen);
}

QRect CentredOn(QRect square, QPoint pixel, QSize screen)
{
    const int side = square.width();
    return Clamped(QRect(pixel.x() - side / 2, pixel.y() - side / 2, side, side), screen);
}

QRect ReadoutPlace(QRect square, QSize size, QSize screen, int margin)
{
    size = size.boundedTo(kReadoutLimit);
    const std::array<QRect, 4> corners = {
        QRect(QPoint(margin, margin), size),
        QRect(QPoint(screen.width() - margin - size.width(), margin), size),
        QRect(QPoint(margin, screen.height() - margin - size.height()), size),
        QRect(QPoint(screen.width() - margin - size.width(), screen.height() - margin - size.height()), size),
    };
    // Twice the centre, so a square of even side has a centre in whole numbers.
    const QPoint centre2(2 * square.x() + square.width(), 2 * square.y() + square.height());
    const std::array<QPoint, 4> screenCorners = {QPoint(0, 0), QPoint(2 * screen.width(), 0),
                                                 QPoint(0, 2 * screen.height()),
                                                 QPoint(2 * screen.width(), 2 * screen.height())};
    auto distance = [&](const QRect& corner) {
        // The index comes from the element's address, so the argument must be an element of
        // corners itself, not a copy.
        const QPoint point = screenCorners[static_cast<std::size_t>(&corner - corners.data())];
        const std::int64_t dx = point.x() - centre2.x();
        const std::int64_t dy = point.y() - centre2.y();
        return dx * dx + dy * dy;
    };
    const QRect* farthest = &corners[0];
    // Strictly greater keeps the earlier corner on a tie: a centred square leaves the box at the
    // top left.
    for (const QRect& corner : corners)
        if (distance(corner) > distance(*farthest))
            farthest = &corner;
    return *farthest;
}

} // namespace ExerciserSquare
