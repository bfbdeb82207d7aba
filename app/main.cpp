#include "app/calvorin_app.h"
#include "app/command_line.h"
#include "app/termination_signals.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (const auto status = AnswerInformationOptions(argc, argv))
        return *status;
    QApplication application(argc, argv);  // takes Qt's own options out of argv
    if (const auto status = RefuseUnknownArguments(argc, argv))
        return *status;
    // Before the first-run Welcome dialog, which a signal refuses.
    TerminationSignals::Install();
    CCalvorinApp app;
    if (!app.InitInstance())
        return 0;
    return QApplication::exec();
}
