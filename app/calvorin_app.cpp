#include "app/calvorin_app.h"

#include "app/dialogs/dialogs.h"
#include "app/settings/preferences.h"
#include "app/settings/settings_file.h"
#include "app/termination_signals.h"
#include "surfaces/calvorin_view.h"
#include "surfaces/exerciser/pixel_exerciser_window.h"
#include "surfaces/pattern_window.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QScreen>

#include <cstdio>

CCalvorinApp::CCalvorinApp(DisplaySettings& settings, StartChoices choices)
    : settings_(settings), choices_(std::move(choices))
{
    // The name captions the message boxes that are not the program's own.
    QCoreApplication::setApplicationName(QStringLiteral("calvorin"));
    if (TerminationSignals* ending = TerminationSignals::Instance())
        QObject::connect(ending, &TerminationSignals::terminationRequested, &lifetime_, [this] { EndInOrder(); });
}

void CCalvorinApp::EndInOrder()
{
    // First, while its save dialog may still be open: the checkup saves its report without
    // asking, which cancels that dialog.
    if (CheckupSession* checkup = frame_ ? frame_->Checkup() : nullptr) {
        checkup->EndWithoutAsking();
        if (checkup->ReportFailed() && choices_.checkup.atStart && choices_.checkup.reportPath)
            exitStatus_ = 1;
    }
    // A modal dialog runs a loop of its own: it is ended first, and the rest waits until that
    // loop has returned and its caller has finished (Change text copies its texts back then).
    if (QWidget* modal = QApplication::activeModalWidget()) {
        auto* welcome = qobject_cast<CWelcomeDlg*>(modal);
        if (welcome && frame_)
            welcome->accept();
        else if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        QMetaObject::invokeMethod(
            &lifetime_, [this] { EndInOrder(); }, Qt::QueuedConnection);
        return;
    }
    // The pattern's full-screen windows and the pixel exerciser close as Escape closes them.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<CFullScreenWnd*>(widget) || qobject_cast<PixelExerciserWindow*>(widget))
            widget->close();
    if (frame_)
        frame_->close();
}

bool CCalvorinApp::InitInstance(int screenHeight)
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/resources/icon128.png"));
    icon.addFile(QStringLiteral(":/resources/icon16.png"));
    QApplication::setWindowIcon(icon);

    if (!LoadSettingsFile(settings_)) {
        CWelcomeDlg welcome;
        if (welcome.DoModal() == QDialog::Rejected)
            return false;
    }
    // Saved at exit like any other change.
    if (choices_.pattern)
        settings_.pattern = *choices_.pattern;
    // Not in the settings file: --range holds for this run, the preference for every other.
    settings_.range = choices_.range.value_or(LoadVideoRangePreference());
    settings_.choices = LoadTestChoices();
    choices_.testChoices.ApplyTo(settings_.choices);

    if (screenHeight <= 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        screenHeight = screen ? screen->geometry().height() : 480;
    }
    frame_ = CMainFrame::Create(settings_, screenHeight);
    if (!frame_) {
        QMessageBox::warning(nullptr, QCoreApplication::applicationName(), tr("Failed to create empty document."));
        return false;
    }
    // Closing the frame ends the program, also while full-screen windows are open.
    QObject::connect(frame_.get(), &CMainFrame::closed, &lifetime_, [this] { frameClosed_ = true; });
    QObject::connect(frame_.get(), &CMainFrame::closed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    if (choices_.everyScreen)
        frame_->ChooseEveryMonitor(CMainFrame::Remember::No);
    else if (choices_.screen)
        frame_->ChooseMonitor(choices_.screen, CMainFrame::Remember::No);
    else
        frame_->ChooseRememberedMonitor();
    frame_->SetCheckupOptions(choices_.checkup);
    frame_->SetExerciserLimit(choices_.exerciseLimit);
    if (choices_.checkup.atStart) {
        RunCheckupAlone();
        return true;
    }
    if (choices_.exercise) {
        RunExerciserAlone();
        return true;
    }
    frame_->show();
    if (choices_.slideshowSeconds)
        frame_->StartSlideshow(*choices_.slideshowSeconds);
    if (choices_.fullScreen) {
        // Once the frame is on its screen, as a user's F would find it.
        QMetaObject::invokeMethod(
            frame_.get(), [frame = frame_.get()] { frame->View()->OnViewFullScreen(); }, Qt::QueuedConnection);
    }
    return true;
}

// The checkup instead of the main window, which stays hidden; when the checkup ends the frame
// closes as at any exit, writing the settings, and that close alone ends the program: Qt would
// otherwise end it with status 0 as the checkup, the last window shown, closes.
void CCalvorinApp::RunCheckupAlone()
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
    CheckupSession* checkup = frame_->OnTestsCheckup();
    if (!checkup) {
        //: On the terminal; "calvorin:" is the program's name
        std::fputs(qPrintable(tr("calvorin: the checkup could not be opened: no screen") + u'\n'), stderr);
        exitStatus_ = 1;
        frame_->close();
        return;
    }
    QObject::connect(checkup, &CheckupSession::finished, frame_.get(), [this, checkup] {
        if (checkup->ReportFailed() && choices_.checkup.reportPath)
            exitStatus_ = 1;
        if (!frameClosed_) // a signal to end may have closed it already
            frame_->close();
    });
}

// The exerciser instead of the main window, as the checkup runs alone; however it ends (Y and
// Escape, no Y, its minutes up, a signal), the program ends with status 0.
void CCalvorinApp::RunExerciserAlone()
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
    PixelExerciserWindow* exerciser = frame_->OnTestsExerciser();
    if (!exerciser) {
        //: On the terminal; "calvorin:" is the program's name
        std::fputs(qPrintable(tr("calvorin: the pixel exerciser could not be opened: no screen") + u'\n'), stderr);
        exitStatus_ = 1;
        frame_->close();
        return;
    }
    QObject::connect(exerciser, &PixelExerciserWindow::finished, frame_.get(), [this] {
        if (!frameClosed_)
            frame_->close();
    });
}

void CCalvorinApp::OnAppAbout()
{
    CAboutDlg about;
    about.DoModal();
}
