#include "app/process_exit.h"

#include <algorithm>
#include <cstdio>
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
    std::thread([status, delay] {
        std::this_thread::sleep_for(delay);
        // Straight to the descriptor: the main thread may be stuck holding a stream's lock.
        char line[160];
        const int length = std::snprintf(line, sizeof line,
                                         "calvorin: the program had not ended %.3g seconds after closing; "
                                         "ended with status %d\n",
                                         static_cast<double>(delay.count()) / 1000.0, status);
        const std::size_t size = std::min<std::size_t>(static_cast<std::size_t>(std::max(length, 0)), sizeof line - 1);
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line, size);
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
