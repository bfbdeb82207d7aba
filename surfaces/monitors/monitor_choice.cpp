/*
 * Resolves the remembered choice against the current monitor list on each call, so an unplugged
 * monitor simply falls through to the next candidate.
 */
#include "surfaces/monitors/monitor_choice.h"

#include <QGuiApplication>
#include <QWidget>

MonitorKey KeyOf(const MonitorInfo& monitor) { return {monitor.name, monitor.model}; }

const MonitorInfo* MonitorChoice::ChosenMonitor() const
{
    if (!chosen_)
        return nullptr;
    // The result points into the list's own vector, which a refresh replaces: don't keep it past
    // one.
    for (const MonitorInfo& monitor : monitors_.Monitors())
        if (KeyOf(monitor) == *chosen_ && monitor.screen)
            return &monitor;
    return nullptr;
}

QScreen* MonitorChoice::ScreenForFullScreen(const QWidget* mainWindow) const
{
    if (const MonitorInfo* chosen = ChosenMonitor())
        return chosen->screen;
    // A hidden widget can still report a screen, so visibility is tested first.
    if (mainWindow && mainWindow->isVisible())
        if (QScreen* screen = mainWindow->screen())
            return screen;
    return QGuiApplication::primaryScreen();
}

std::vector<QScreen*> MonitorChoice::ScreensForFullScreen(const QWidget* mainWindow) const
{
    std::vector<QScreen*> screens;
    if (every_) {
        for (const MonitorInfo& monitor : monitors_.Monitors())
            if (monitor.screen)
                screens.push_back(monitor.screen);
    }
    // Also reached with every monitor chosen but none listed with a screen.
    if (screens.empty())
        if (QScreen* screen = ScreenForFullScreen(mainWindow))
            screens.push_back(screen);
    return screens;
}
