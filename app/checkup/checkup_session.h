#pragma once

#include "app/checkup/checkup_report.h"
#include "surfaces/checkup/checkup_window.h"
#include "surfaces/display_settings.h"
#include "surfaces/monitors/monitor_list.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <optional>

// What the command line asks of every checkup in this run.
struct CheckupOptions {
    bool atStart = false;              // --checkup: the checkup instead of the main window
    std::optional<QString> reportPath; // --report: save there without asking
    std::chrono::milliseconds idleLimit = std::chrono::minutes(3);
};

// The identity the report gives a monitor of the monitor list. A monitor whose scaling nothing
// could tell is not reported 1:1.
ScreenIdentity IdentityOf(const MonitorInfo& monitor);

// One checkup from its window to its report: opens the window, and when the checkup ends saves
// both report files, where --report says or where the user picks in a save dialog, then lets the
// window show what became of them. Deletes itself after the window has closed.
class CheckupSession : public QObject {
    Q_OBJECT
public:
    // Opens the checkup on the monitor; nullptr when the window could not be made. The test card
    // takes its texts and lines from settings, which the checkup leaves alone.
    static CheckupSession* Start(const MonitorInfo& monitor, const DisplaySettings& settings,
                                 const CheckupOptions& options);

    // A request to end the program: the checkup ends as Escape ends it and the report is saved
    // without asking (where --report says, else in the home folder under the proposed name); then
    // the window closes.
    void EndWithoutAsking();

    CheckupWindow* Window() const { return window_; }
    // Whether saving the report failed (reported on stderr with --report).
    bool ReportFailed() const { return reportFailed_; }

signals:
    // The window has closed.
    void finished();

private:
    CheckupSession(CheckupWindow* window, const ScreenIdentity& identity, const CheckupOptions& options);
    CheckupReport Report() const;
    QString DefaultPath() const;
    void OnEnded();
    void SaveWithoutAsking(const QString& path);
    void SaveWithDialog();

    QPointer<CheckupWindow> window_;
    ScreenIdentity identity_;
    CheckupOptions options_;
    QDateTime started_;
    QDateTime finished_;
    bool saved_ = false;
    bool noAsking_ = false;
    bool reportFailed_ = false;
};
