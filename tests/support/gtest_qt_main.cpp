#include <QApplication>

#include <gtest/gtest.h>

// Every test program runs with a QApplication, so widget tests and text rendering work; the
// offscreen platform is set by CTest.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
