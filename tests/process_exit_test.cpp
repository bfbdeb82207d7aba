#include "app/process_exit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

// Each case runs in a child process of its own, started afresh (the test program has threads).

namespace {

using namespace std::chrono_literals;

class ProcessExit : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// Should the exit itself get stuck, the watchdog ends the process with the status it was to have.
TEST_F(ProcessExit, WatchdogEndsAStuckExitWithItsStatusAndSaysSo)
{
    EXPECT_EXIT(
        {
            ArmExitWatchdog(7, 100ms);
            std::this_thread::sleep_for(20s); // stuck; bounded, so a broken watchdog fails the test
            std::_Exit(99);
        },
        ::testing::ExitedWithCode(7),
        "(^|\n)calvorin: the program had not ended 0.1 seconds after closing; ended with status 7\n$");
}

// What the streams still hold reaches its file, and the status is the one given: no exit
// handler, and so none of the teardown that can hang, runs.
TEST_F(ProcessExit, EndProcessFlushesTheStreamsAndSkipsTheTeardown)
{
    EXPECT_EXIT(
        {
            static char buffer[4096];
            std::setvbuf(stderr, buffer, _IOFBF, sizeof buffer);
            std::fputs("held in the buffer", stderr);
            std::atexit([] { std::_Exit(98); });
            EndProcess(5);
        },
        ::testing::ExitedWithCode(5), "held in the buffer$");
}

// An exit that ends in time keeps its own status: the watchdog would have ended it with 7.
TEST_F(ProcessExit, AnExitInTimeKeepsItsStatus)
{
    EXPECT_EXIT(
        {
            ArmExitWatchdog(7, 2s);
            EndProcess(0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
