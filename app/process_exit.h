#pragma once

#include <chrono>

// How the program leaves once its work is done. Qt's Wayland platform can block for ever while
// the application object is torn down (its event thread waits inside libwayland for a read that
// another reader never completes), so the program does not tear it down: everything that must
// reach the disk is written while the windows close, and then the process ends at once.

// If the process has not ended within delay, a thread ends it with status and says so in one
// line on stderr. Armed once the event loop has returned, for whatever still runs after it.
void ArmExitWatchdog(int status, std::chrono::milliseconds delay = std::chrono::seconds(5));

// Flushes the C streams, runs the leak check in sanitizer builds (which the skipped teardown
// would otherwise skip too) and ends the process with status without running Qt's teardown.
[[noreturn]] void EndProcess(int status);
