#include "app/process_exit.h"

#include <QByteArray>
#include <QCoreApplication>

#include <thread>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define CALVORIN_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define CALVORIN_LEAK_CHECK 1
#endif
#endif

#ifdef CALVORIN_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

void ArmExitWatchdog(int status, std::chrono::milliseconds delay)
{
    // Put into words now: the watchdog's thread must not wait for anything the stuck main thread
    // may hold, the translations' lock included.
    //: On the terminal; %1 is a number of seconds, %2 the program's exit status
    const QByteArray line =
        (QCoreApplication::translate(
             "ProcessExit", "calvorin: the program had not ended %1 seconds after closing; ended with status %2")
             .arg(QString::number(static_cast<double>(delay.count()) / 1000.0, 'g', 3))
             .arg(status) +
         u'\n')
            .toLocal8Bit();
    std::thread([status, delay, line] {
        std::this_thread::sleep_for(delay);
        // Straight to the descriptor: the main thread may be stuck holding a stream's lock.
        [[maybe_unused]] const ssize_t written =
            ::write(STDERR_FILENO, line.constData(), static_cast<std::size_t>(line.size()));
        _exit(status);
    }).detach();
}

void EndProcess(int status)
{
    std::fflush(nullptr);
#ifdef CALVORIN_LEAK_CHECK
    __lsan_do_leak_check();
#endif
    _exit(status);
}
