/*
 * Two limits run side by side for a test. The first is a QTimer, served by the event loop of the
 * thread that runs the tests; the second is kept by a separate thread, so it works even when no
 * event loop turns. OnTestStart arms both and OnTestEnd disarms both. The mutex guards the
 * deadline, the test's name and the stop flag, which both threads use.
 */
#include "tests/support/test_deadline.h"

#include "tests/support/answer_modal.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kCloseEveryMs = 50;

} // namespace

// The thread starts here; watcher_ is declared last, so the members it reads are already built.
TestDeadline::TestDeadline(std::chrono::seconds closeDialogsAfter, std::chrono::seconds abortAfter)
    : closeDialogsAfter_(closeDialogsAfter), abortAfter_(abortAfter), watcher_([this] { Watch(); })
{
}

TestDeadline::~TestDeadline()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    watcher_.join();
    delete closer_;
}

void TestDeadline::OnTestStart(const ::testing::TestInfo& test)
{
    {
        std::lock_guard lock(mutex_);
        running_ = std::string(test.test_suite_name()) + "." + test.name();
        abortAt_ = std::chrono::steady_clock::now() + abortAfter_;
    }
    changed_.notify_all();

    delete closer_;
    closer_ = new QTimer;
    closer_->setInterval(closeDialogsAfter_);
    QObject::connect(closer_, &QTimer::timeout, [this] {
        // The interval doubles as the state: whole seconds never equal 50 ms, so the failure is
        // recorded on the first timeout only.
        if (closer_->interval() != kCloseEveryMs) {
            ADD_FAILURE() << "the test was still running after " << closeDialogsAfter_.count()
                          << " s; its open dialogs are closed";
            closer_->setInterval(kCloseEveryMs);
        }
        if (QWidget* modal = QApplication::activeModalWidget())
            CloseModal(modal);
    });
    closer_->start();
}

void TestDeadline::OnTestEnd(const ::testing::TestInfo&)
{
    delete closer_;
    closer_ = nullptr;
    {
        std::lock_guard lock(mutex_);
        abortAt_ = std::chrono::steady_clock::time_point::max();
    }
    changed_.notify_all();
}

void TestDeadline::Watch()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        if (stopping_)
            return;
        if (std::chrono::steady_clock::now() >= abortAt_) {
            std::fprintf(stderr, "%s did not end within %lld s: the test program is ended\n", running_.c_str(),
                         static_cast<long long>(abortAfter_.count()));
            std::fflush(stderr);
            std::abort();
        }
        // Between tests there is no time to wait for; a notify ends either wait and the loop reads
        // the deadline again.
        if (abortAt_ == std::chrono::steady_clock::time_point::max())
            changed_.wait(lock);
        else
            changed_.wait_until(lock, abortAt_);
    }
}
