/*
 * Builds temporary folders shaped like the kernel's lights and checks how ReadLockLights merges
 * several keyboards into one state, and that it reports no state when no lock light exists.
 */
#include "app/keyboard_locks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A directory laid out like the kernel's lights: one folder per light with its brightness.
void AddLight(const QTemporaryDir& leds, const QString& name, const char* brightness)
{
    // A failed assertion here leaves only this helper; the calling test runs on, already marked as
    // failed.
    ASSERT_TRUE(QDir(leds.path()).mkpath(name));
    QFile file(leds.filePath(name + QStringLiteral("/brightness")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(brightness);
}

TEST(LockLights, ALockIsOnWhenAnyKeyboardLightsIt)
{
    QTemporaryDir leds;
    AddLight(leds, QStringLiteral("input3::capslock"), "0\n");
    AddLight(leds, QStringLiteral("input3::numlock"), "1\n");
    AddLight(leds, QStringLiteral("input3::scrolllock"), "0\n");
    AddLight(leds, QStringLiteral("input7::capslock"), "1\n"); // a second keyboard
    AddLight(leds, QStringLiteral("input7::scrolllock"), "0\n");
    AddLight(leds, QStringLiteral("phy0-led"), "1\n"); // not a keyboard's
    // Caps lock reads 0 and 1, so it is on; scroll lock reads 0 on both, so it is off.
    EXPECT_EQ(ReadLockLights(leds.path()), (KeyboardLocks{true, true, false}));
}

TEST(LockLights, UnknownWithoutAnyKeyboardLight)
{
    QTemporaryDir leds;
    AddLight(leds, QStringLiteral("phy0-led"), "1\n");
    EXPECT_EQ(ReadLockLights(leds.path()), std::nullopt);
    EXPECT_EQ(ReadLockLights(leds.filePath(QStringLiteral("missing"))), std::nullopt);
}

} // namespace
