#include "app/dialogs/welcome_dlg.h"

#include <QCoreApplication>

namespace {

constexpr DialogControl kWelcomeControls[] = {
    //: Button; must fit a narrow button
    {ControlKind::DefaultPushButton, IDOK, QT_TRANSLATE_NOOP("WelcomeDialog", "I agree"), 7, 128, 50, 14},
    //: Button; must fit a narrow button
    {ControlKind::PushButton, IDCANCEL, QT_TRANSLATE_NOOP("WelcomeDialog", "I don't agree"), 125, 128, 50, 14},
    //: Disclaimer in a small box of about three lines; "responseble" is a misspelling the English keeps
    {ControlKind::TextCentred, IDC_STATIC,
     QT_TRANSLATE_NOOP("WelcomeDialog",
                       "I am not responseble for any damage this program could do to your hardware and software.\n"
                       "You use this program at your own risk."),
     7, 53, 168, 33},
    {ControlKind::TextCentred, IDC_STATIC,
     QT_TRANSLATE_NOOP("WelcomeDialog",
                       "Calvorin fills your screen with test patterns for judging and adjusting your monitor.\n"
                       "Copyright \u00A9 2026 the Calvorin developers"),
     7, 7, 168, 42},
    {ControlKind::Icon, IDC_STATIC, "", 21, 92, 21, 20},
    //: A signature: Sollumar is a name and stays as it is
    {ControlKind::TextCentred, IDC_STATIC, QT_TRANSLATE_NOOP("WelcomeDialog", "Enjoy,\n\nSollumar"), 50, 92, 81, 26},
};

//: Window title
constexpr DialogTemplate kWelcomeTemplate = {QT_TRANSLATE_NOOP("WelcomeDialog", "Welcome"), 182, 150, kWelcomeControls,
                                             "WelcomeDialog"};

} // namespace

CWelcomeDlg::CWelcomeDlg() : CDialog(kWelcomeTemplate) {}

void CWelcomeDlg::reject()
{
    // Posted, so the dialog closes and its caller returns before the main loop ends.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    CDialog::reject();
}
