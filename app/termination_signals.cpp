#include "app/termination_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

TerminationSignals* instance = nullptr;
int writeEnd = -1;
// Two signals at once may land on two threads together: only an atomic exchange tells them apart
// as first and second.
std::atomic<int> signalled{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs a lock-free flag");

// Only async-signal-safe calls here: the number goes down a pipe that the main thread's event
// loop watches.
extern "C" void OnEndingSignal(int number)
{
    if (signalled.exchange(1) != 0)
        _exit(128 + number);
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    errno = savedErrno;
}

} // namespace

TerminationSignals* TerminationSignals::Install()
{
    if (instance || !QCoreApplication::instance())
        return instance;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return nullptr;
    writeEnd = ends[1];
    instance = new TerminationSignals(ends[0]);

    struct sigaction action {};
    action.sa_handler = OnEndingSignal;
    action.sa_flags = SA_RESTART;
    // One handler at a time on each thread; the flag sorts out signals that land on two at once.
    sigemptyset(&action.sa_mask);
    for (int number : kEndingSignals)
        sigaddset(&action.sa_mask, number);
    for (int number : kEndingSignals)
        ::sigaction(number, &action, nullptr);
    return instance;
}

TerminationSignals* TerminationSignals::Instance() { return instance; }

TerminationSignals::TerminationSignals(int readEnd)
    : QObject(QCoreApplication::instance()), readEnd_(readEnd),
      notifier_(new QSocketNotifier(readEnd, QSocketNotifier::Read, this))
{
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::OnReadable);
}

TerminationSignals::~TerminationSignals() { instance = nullptr; }

void TerminationSignals::OnReadable()
{
    unsigned char byte = 0;
    int number = 0;
    while (::read(readEnd_, &byte, 1) == 1)
        number = number ? number : byte;
    if (number && !emitted_) {
        emitted_ = true;
        emit terminationRequested(number);
    }
}
