#pragma once

#include "surfaces/monitors/monitor_list.h"

#include <QString>

#include <optional>
#include <vector>

class QScreen;
class QWidget;

// A monitor as the program remembers it from one run to the next: connectors keep their names
// while the monitor stays plugged in, and the model tells apart two monitors that took turns on
// one connector.
struct MonitorKey {
    QString name;
    QString model;
    bool operator==(const MonitorKey&) const = default;
};

MonitorKey KeyOf(const MonitorInfo& monitor);

// Which monitor full-screen windows open on: where the main window is (the default), one chosen
// monitor, or every monitor at once. A chosen monitor that is absent leaves the default in force,
// and is used again once it is back.
class MonitorChoice {
public:
    explicit MonitorChoice(const MonitorList& monitors) : monitors_(monitors) {}

    // nullopt: where the main window is.
    void Choose(std::optional<MonitorKey> key)
    {
        chosen_ = std::move(key);
        every_ = false;
    }
    const std::optional<MonitorKey>& Chosen() const { return chosen_; }
    void ChooseEvery()
    {
        chosen_.reset();
        every_ = true;
    }
    bool Every() const { return every_; }

    // The chosen monitor while it is present, else nullptr (the default is in force).
    const MonitorInfo* ChosenMonitor() const;

    // The screen every full-screen window opens on: the chosen monitor while it is present, else
    // the screen that holds mainWindow, or the primary screen when the main window is not shown
    // (mainWindow null or hidden). nullptr only when there is no screen at all. With every monitor
    // chosen, what runs on one monitor alone (the checkup, the refresh measurement) runs here:
    // where the main window is.
    QScreen* ScreenForFullScreen(const QWidget* mainWindow) const;
    // The screens a full-screen picture opens on: every screen in Qt's order when every monitor is
    // chosen, else the one above. Empty only when there is no screen at all.
    std::vector<QScreen*> ScreensForFullScreen(const QWidget* mainWindow) const;

    const MonitorList& Monitors() const { return monitors_; }

private:
    const MonitorList& monitors_;
    std::optional<MonitorKey> chosen_;
    bool every_ = false;
};
