/*
 * Keeps a square as three integers, its left, top and side, in one QSettings group. Loading and
 * saving open the same store and group, so a key renamed in one must be renamed in the other.
 */
#include "app/exerciser_preference.h"

#include <QSettings>

namespace {

constexpr auto kGroup = "pixelExerciser";

} // namespace

std::optional<QRect> LoadExerciserSquare()
{
    QSettings preferences(QStringLiteral("calvorin"), QStringLiteral("calvorin"));
    preferences.beginGroup(QLatin1String(kGroup));
    bool xRead = false, yRead = false, sizeRead = false;
    const int x = preferences.value(QStringLiteral("x")).toInt(&xRead);
    const int y = preferences.value(QStringLiteral("y")).toInt(&yRead);
    const int size = preferences.value(QStringLiteral("size")).toInt(&sizeRead);
    // A key that was never stored fails toInt, so a first run gives nullopt instead of an empty
    // square at 0, 0.
    if (!xRead || !yRead || !sizeRead)
        return std::nullopt;
    return QRect(x, y, size, size);
}

void SaveExerciserSquare(const QRect& square)
{
    QSettings preferences(QStringLiteral("calvorin"), QStringLiteral("calvorin"));
    preferences.beginGroup(QLatin1String(kGroup));
    preferences.setValue(QStringLiteral("x"), square.x());
    preferences.setValue(QStringLiteral("y"), square.y());
    // Only the width is kept: 40 by 30 would come back as 40 by 40.
    preferences.setValue(QStringLiteral("size"), square.width());
    preferences.endGroup();
    preferences.sync();
}
