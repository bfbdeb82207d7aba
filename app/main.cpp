#include "app/calvorin_app.h"
#include "app/command_line.h"
#include "app/list_screens.h"
#include "app/monitor_info.h"
#include "app/no_display.h"
#include "app/process_exit.h"
#include "app/refresh_measurement.h"
#include "app/settings/preferences.h"
#include "app/termination_signals.h"
#include "render/translations.h"
#include "surfaces/monitors/monitor_list.h"
#include "surfaces/motion/refresh_measurement_wnd.h"

#include <QApplication>

#include <optional>

namespace {

// Never destroyed: EndProcess leaves without Qt's teardown, which can hang on Wayland. Held here
// so the leak check finds it reachable.
QApplication* application = nullptr;

int Run(const CommandLine& line, int argc, char** argv)
{
    if (const auto status = RefuseUnknownArguments(argc, argv))
        return *status;

    // --screen names a monitor, or every monitor, for this run; without it the remembered choice
    // holds.
    std::optional<MonitorKey> screen;
    const bool everyScreen = line.options.screen && IsEveryScreenArgument(*line.options.screen);
    {
        const MonitorList monitors;
        if (line.options.listScreens)
            return ListScreens(monitors);
        if (line.options.screen && !everyScreen) {
            screen = FindScreenArgument(monitors, *line.options.screen);
            if (!screen)
                return RefuseOptionValue(
                    "--screen", *line.options.screen,
                    QT_TRANSLATE_NOOP("CommandLine", "no such monitor; calvorin --list-screens lists them"));
        }
        if (line.options.monitorInfo)
            return PrintMonitorInfo(monitors, screen, line.options.json);
    }

    if (line.options.measureRefresh) {
        const MonitorList monitors;
        MonitorChoice choice(monitors);
        // Every monitor remembered: the primary screen, as there is no main window.
        if (screen)
            choice.Choose(screen);
        else
            ApplyMonitorPreference(choice);
        // A first signal to end stops the measurement early, like Escape; a second ends at once.
        TerminationSignals* termination = TerminationSignals::Install();
        // With no main window, "where the main window is" is the primary screen.
        const int status =
            MeasureRefresh(choice.ScreenForFullScreen(nullptr), line.options.seconds.value_or(5),
                           [termination](RefreshMeasurementWnd* window) {
                               if (termination)
                                   QObject::connect(termination, &TerminationSignals::terminationRequested, window,
                                                    &RefreshMeasurementWnd::Cancel);
                           });
        ArmExitWatchdog(status);
        return status;
    }

    StartChoices choices;
    choices.pattern = line.options.pattern;
    choices.fullScreen = line.options.fullScreen;
    choices.range = line.options.range;
    choices.testChoices = line.options.testChoices;
    choices.slideshowSeconds = line.options.slideshowSeconds;
    choices.checkup.atStart = line.options.checkup;
    choices.checkup.reportPath = line.options.report;
    choices.checkup.idleLimit = std::chrono::minutes(line.options.idleMinutes);
    choices.screen = screen;
    choices.everyScreen = everyScreen;
    choices.exercise = line.options.exercise;
    if (line.options.exerciseMinutes)
        choices.exerciseLimit = std::chrono::minutes(*line.options.exerciseMinutes);
    // Before the first-run Welcome dialog, which a signal refuses.
    TerminationSignals::Install();
    CCalvorinApp app(TheDisplaySettings(), choices);
    if (!app.InitInstance())
        return 0;
    const int loopStatus = QApplication::exec();
    const int status = loopStatus != 0 ? loopStatus : app.ExitStatus();
    ArmExitWatchdog(status); // the windows are still to be destroyed
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    const CommandLine line = ReadOwnOptions(argc, argv); // also takes them out of argv
    if (line.exitStatus)
        return *line.exitStatus;
    // A saved EDID is described without a display.
    if (line.options.monitorInfo && line.options.edidFile)
        return PrintEdidFileInfo(*line.options.edidFile, line.options.json);
    {
        NoDisplayGuard guard;
        application = new QApplication(argc, argv); // takes Qt's own options out of argv
    }
    InstallTranslations();
    // "settings.dat", the preferences and any report are on disk by now: they are written as the
    // windows close.
    EndProcess(Run(line, argc, argv));
}
