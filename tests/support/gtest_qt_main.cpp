#include "tests/support/test_deadline.h"

#include <QApplication>

#include <gtest/gtest.h>

// Every test program runs with a QApplication, so widget tests and text rendering work; the
// offscreen platform is set by CTest. Every test has a deadline (TestDeadline).
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
    auto* deadline = new TestDeadline;
    listeners.Append(deadline);
    const int status = RUN_ALL_TESTS();
    delete listeners.Release(deadline); // while the QApplication still exists
    return status;
}
