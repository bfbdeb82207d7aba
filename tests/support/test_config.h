#pragma once

#include <QDir>
#include <QString>

#include <gtest/gtest.h>

// Empties the preferences folder CTest gives a test in XDG_CONFIG_HOME. Anything else is left
// alone: unset, the name would be the current folder, which a test run by hand must not lose.
inline ::testing::AssertionResult WipeTestConfig()
{
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!config.endsWith(QLatin1String("_test_config")))
        return ::testing::AssertionFailure() << "XDG_CONFIG_HOME is not a test's folder; run the test through ctest";
    QDir(config).removeRecursively();
    return ::testing::AssertionSuccess();
}
