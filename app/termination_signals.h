#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM, SIGINT (Ctrl+C in the starting terminal) and SIGHUP (the terminal closed) ask the
// program to end in order, as closing its main window does. The first of them reaches the main
// thread as terminationRequested; a second one, before the program has ended, ends it at once
// with status 128 + the signal's number, for a program that does not react.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // Installs the handlers the first time (a QCoreApplication must exist) and returns the one
    // object that reports them; nullptr when the handlers could not be installed.
    static TerminationSignals* Install();
    // The object Install made, or nullptr before.
    static TerminationSignals* Instance();

    ~TerminationSignals() override;

signals:
    // Emitted once, on the main thread, with the signal's number. Every top-level window that
    // must end in order (after its own fashion) can connect to it.
    void terminationRequested(int signalNumber);

private:
    explicit TerminationSignals(int readEnd);
    void OnReadable();

    int readEnd_;
    QSocketNotifier* notifier_;
    bool emitted_ = false;
};
