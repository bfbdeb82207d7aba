/*
 * Runs a checkup on one monitor, from the opening of its window to the saved report. Start() opens
 * the window, whose signals then drive the session: when the checkup ends, the finish time is
 * noted and the report is saved, to a given path or through a dialog; when the window closes, the
 * session announces it and deletes itself. EndWithoutAsking() can cut in during the checkup or the
 * save dialog, and saved_ and noAsking_ settle which of the two paths writes the report.
 */
#include "app/checkup/checkup_session.h"

#include "app/monitor_facts.h"
#include "surfaces/monitors/panel_scaling.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>

#include <cmath>
#include <cstdio>

namespace {

QString DesktopScalingNotice(const MonitorInfo& monitor)
{
    if (monitor.scaling && monitor.scaling->oneToOne)
        return {};
    if (monitor.scaling)
        //: %1 says how the desktop scales the monitor, such as "scaled ×1.5"
        return CheckupSession::tr("This monitor is scaled (%1): the desktop resizes what Calvorin draws, so single "
                                  "pixels are blurred or doubled and pixel tests mean little. Set its scale to 100 % "
                                  "for the checkup.")
            .arg(ScalingLabel(monitor.scaling));
    // Unknown scaling gets a warning too; only scaling known to be 1:1 gives an empty text.
    return CheckupSession::tr(
        "Calvorin cannot tell whether this monitor shows its pixels 1:1; if the desktop scales it, "
        "single pixels are blurred or doubled.");
}

// The monitor's own scaler comes first: it blurs every pixel test, whatever the desktop does.
QString ScalingNotice(const MonitorInfo& monitor)
{
    // Both notices can apply at once and are then joined by a space; with neither the result is
    // empty.
    QStringList notices;
    if (const auto scaler = MonitorScalerOf(monitor))
        notices << MonitorScalerLine(*scaler) +
                       QCoreApplication::translate("CheckupSession",
                                                   ". It resamples every picture, so single pixels are blurred and "
                                                   "pixel tests mean little: set the panel's native mode for the "
                                                   "checkup, or go on to judge what the monitor shows as it is.");
    if (const QString desktop = DesktopScalingNotice(monitor); !desktop.isEmpty())
        notices << desktop;
    return notices.join(u' ');
}

QString SavedText(const QString& stem)
{
    //: %1 is the report's path without its ending
    return CheckupSession::tr("Report saved: %1.html and %1.json").arg(QDir::toNativeSeparators(stem));
}

} // namespace

ScreenIdentity IdentityOf(const MonitorInfo& monitor)
{
    ScreenIdentity identity;
    identity.name = monitor.name;
    identity.manufacturer = monitor.manufacturer;
    identity.model = monitor.model;
    identity.serial = monitor.serial;
    identity.width = monitor.deviceSize.width();
    identity.height = monitor.deviceSize.height();
    identity.refreshHz = monitor.refreshRate;
    identity.devicePixelRatio = monitor.devicePixelRatio;
    identity.physicalWidthMm = static_cast<int>(std::lround(monitor.physicalSize.width()));
    identity.physicalHeightMm = static_cast<int>(std::lround(monitor.physicalSize.height()));
    // Unknown scaling counts as not 1:1 here, so the report says 1:1 only when that is known.
    identity.oneToOne = monitor.scaling && monitor.scaling->oneToOne;
    identity.bitsPerChannel = monitor.bitsPerChannel;
    identity.facts = MonitorFactsJson(monitor);
    return identity;
}

// Returns null when the window cannot be opened. The session deletes itself once its window has
// closed, so the caller must not delete it.
CheckupSession* CheckupSession::Start(const MonitorInfo& monitor, const DisplaySettings& settings,
                                      const CheckupOptions& options)
{
    CheckupWindow::Options windowOptions;
    windowOptions.notice = ScalingNotice(monitor);
    windowOptions.idleLimit = options.idleLimit;
    windowOptions.card = settings;
    CheckupWindow* window = CheckupWindow::Open(monitor.screen, windowOptions);
    if (!window)
        return nullptr;
    return new CheckupSession(window, IdentityOf(monitor), options);
}

CheckupSession::CheckupSession(CheckupWindow* window, const ScreenIdentity& identity, const CheckupOptions& options)
    : window_(window), identity_(identity), options_(options), started_(QDateTime::currentDateTime())
{
    // Noted at once rather than in the queued OnEnded(), because the report and its proposed file
    // name both use this time.
    connect(window, &CheckupWindow::ended, this, [this] { finished_ = QDateTime::currentDateTime(); });
    // After the handler that ended the checkup, so a save dialog does not run inside a key press.
    connect(window, &CheckupWindow::ended, this, &CheckupSession::OnEnded, Qt::QueuedConnection);
    connect(window, &CheckupWindow::closed, this, [this] {
        // Emitted before the deletion, so a listener can still ask the session whether the report
        // failed.
        emit finished();
        deleteLater();
    });
}

CheckupReport CheckupSession::Report() const
{
    return MakeCheckupReport(window_->Steps(), identity_, started_, finished_, QGuiApplication::platformName());
}

QString CheckupSession::DefaultPath() const
{
    return QDir::home().filePath(ProposedReportFileName(identity_, finished_));
}

void CheckupSession::OnEnded()
{
    // EndWithoutAsking() may have saved the report before this queued call arrives.
    if (saved_ || !window_)
        return;
    if (options_.reportPath)
        SaveWithoutAsking(*options_.reportPath);
    else
        SaveWithDialog();
}

void CheckupSession::SaveWithoutAsking(const QString& path)
{
    // Set before writing, so it means that a save has begun, not that it succeeded; a failed write
    // is not tried again by OnEnded().
    saved_ = true;
    const QString error = WriteCheckupReport(Report(), path);
    if (error.isEmpty()) {
        // The stem is there to dereference, as a write succeeds only for a path ending in .json or
        // .html.
        window_->ShowReportStatus(SavedText(*ReportStem(path)));
        return;
    }
    // Set only here: in SaveWithDialog() a failed write lets the user choose again instead.
    reportFailed_ = true;
    //: On the terminal; %1 is why
    std::fprintf(stderr, "%s\n", qPrintable(tr("calvorin: the checkup report could not be saved: %1").arg(error)));
    //: %1 is why
    window_->ShowReportStatus(tr("The report could not be saved: %1").arg(error));
}

void CheckupSession::SaveWithDialog()
{
    // Set before the dialog runs its own event loop, so that EndWithoutAsking(), called from
    // inside it, cancels the dialog instead of writing a report itself.
    saved_ = true;
    // The window stays on top of everything; out of the way, the dialog can be seen.
    window_->hide();
    QString proposed = DefaultPath();
    for (;;) {
        // A request to end while the dialog or its message was open cancels them and lands here.
        QString path = noAsking_ ? QString()
                                 : QFileDialog::getSaveFileName(nullptr, tr("Save the checkup report"), proposed,
                                                                //: A file type; "(*.html)" stays as it is
                                                                tr("Web page, with the JSON beside it (*.html)"));
        // The window may have gone while the dialog ran, and Report() reads the steps from it.
        if (!window_)
            return;
        // Tested before the empty path: a dialog cancelled by a request to end also returns one,
        // and would otherwise pass for the user's own cancel and save nothing.
        if (noAsking_) {
            SaveWithoutAsking(options_.reportPath.value_or(DefaultPath()));
            window_->PostClose();
            return;
        }
        if (path.isEmpty()) {
            window_->PostClose(); // cancelled: nothing saved
            return;
        }
        // "report.txt" becomes "report.txt.html", while "report.JSON" stays as it is.
        if (!ReportStem(path))
            path += QStringLiteral(".html");
        const QString error = WriteCheckupReport(Report(), path);
        if (error.isEmpty()) {
            window_->ShowReportStatus(SavedText(*ReportStem(path)));
            return;
        }
        QMessageBox::warning(nullptr, QStringLiteral("calvorin"),
                             //: %1 is why
                             tr("The report could not be saved.\n\n%1\n\nChoose another place or name.").arg(error));
        proposed = path;
    }
}

void CheckupSession::EndWithoutAsking()
{
    // CCalvorinApp::EndInOrder() comes back here after each modal dialog it ends; the repeated
    // call must do nothing.
    if (!window_ || noAsking_)
        return;
    noAsking_ = true;
    window_->End();
    // A checkup that had already ended keeps its earlier time.
    finished_ = finished_.isValid() ? finished_ : QDateTime::currentDateTime();
    // Also true once the report is written and the window only shows the result; then closing it
    // is all that remains.
    if (saved_) {
        // A save dialog or its message is open: cancelling it lets the dialog's loop save quietly.
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
        else
            window_->PostClose();
        return;
    }
    // The checkup was still running, or its OnEnded() is still queued and will find saved_ set.
    SaveWithoutAsking(options_.reportPath.value_or(DefaultPath()));
    window_->PostClose();
}
