#pragma once

#include <QRect>

#include <optional>

// Where the pixel exerciser's square was left, in device pixels, kept in the program's
// preferences (QSettings), never in "settings.dat".
std::optional<QRect> LoadExerciserSquare();
void SaveExerciserSquare(const QRect& square);
