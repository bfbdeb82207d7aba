#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class QTimer;

// Gives every test a deadline, so a test waiting for something that never comes fails instead of
// hanging. Past the first limit the test is failed and every modal dialog it left open is closed,
// again and again, so the loops they run return; a test still running past the second limit (stuck
// outside any event loop) ends the program with a message.
class TestDeadline : public ::testing::EmptyTestEventListener {
public:
    explicit TestDeadline(std::chrono::seconds closeDialogsAfter = std::chrono::seconds(60),
                          std::chrono::seconds abortAfter = std::chrono::seconds(120));
    ~TestDeadline() override;

    void OnTestStart(const ::testing::TestInfo& test) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;

private:
    void Watch();

    std::chrono::seconds closeDialogsAfter_;
    std::chrono::seconds abortAfter_;
    QTimer* closer_ = nullptr;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::chrono::steady_clock::time_point abortAt_ = std::chrono::steady_clock::time_point::max();
    std::string running_;
    bool stopping_ = false;
    std::thread watcher_;
};
