#pragma once

// Qt ends the program with an abort and several lines of advice when it can reach no display.
// While a guard lives, that becomes one line on stderr and the exit status 1; Qt's other messages
// are held back and passed on when the guard ends, so a start that works reports them as usual
// (all but Qt's note that it made the locale's character set UTF-8).
class NoDisplayGuard {
public:
    NoDisplayGuard();
    ~NoDisplayGuard();
    NoDisplayGuard(const NoDisplayGuard&) = delete;
    NoDisplayGuard& operator=(const NoDisplayGuard&) = delete;
};
