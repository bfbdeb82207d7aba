#include "app/dialogs/change_text_dlg.h"

#include "app/dialogs/data_exchange.h"

#include <QPushButton>

namespace {

constexpr DialogControl kChangeTextControls[] = {
    //: Button
    {ControlKind::DefaultPushButton, IDOK, QT_TRANSLATE_NOOP("ChangeTextDialog", "OK"), 7, 59, 50, 14},
    //: Button
    {ControlKind::PushButton, IDCANCEL, QT_TRANSLATE_NOOP("ChangeTextDialog", "Cancel"), 129, 59, 50, 14},
    {ControlKind::Edit, IDC_TEXT1, "", 7, 7, 108, 13},
    {ControlKind::Edit, IDC_TEXT2, "", 7, 33, 108, 13},
    //: Button that puts the built-in texts back into the fields; must fit a narrow button
    {ControlKind::PushButton, IDC_DEFAULT, QT_TRANSLATE_NOOP("ChangeTextDialog", "Default"), 129, 7, 50, 14},
    //: Button that keeps the texts as the ones new sessions start with; must fit a narrow button
    {ControlKind::PushButton, IDC_SET_AS_DEFAULT, QT_TRANSLATE_NOOP("ChangeTextDialog", "Set as default"), 129, 33, 50,
     14},
};

//: Window title
constexpr DialogTemplate kChangeTextTemplate = {QT_TRANSLATE_NOOP("ChangeTextDialog", "Change text"), 186, 81,
                                                kChangeTextControls, "ChangeTextDialog"};

} // namespace

CChangeTextDlg::CChangeTextDlg(DisplaySettings& settings) : CDialog(kChangeTextTemplate), settings_(settings)
{
    connect(static_cast<QPushButton*>(GetDlgItem(IDC_DEFAULT)), &QPushButton::clicked, this,
            &CChangeTextDlg::OnDefault);
    connect(static_cast<QPushButton*>(GetDlgItem(IDC_SET_AS_DEFAULT)), &QPushButton::clicked, this,
            &CChangeTextDlg::OnSetAsDefault);
}

void CChangeTextDlg::OnInitDialog() { UpdateData(false); }

// The lower field comes first, so its message is the one the user sees first.
void CChangeTextDlg::DoDataExchange(CDataExchange& dx)
{
    DDX_Text(dx, IDC_TEXT2, editText2);
    DDV_MaxChars(dx, editText2, 15);
    DDX_Text(dx, IDC_TEXT1, editText1);
    DDV_MaxChars(dx, editText1, 10);
}

void CChangeTextDlg::accept()
{
    if (UpdateData(true))
        CDialog::accept();
}

void CChangeTextDlg::OnDefault()
{
    // A field over its limit has been reported; the defaults replace it anyway.
    UpdateData(true);
    editText1 = settings_.defaultText1;
    editText2 = settings_.defaultText2;
    UpdateData(false);
}

void CChangeTextDlg::OnSetAsDefault()
{
    // After a failed save the members hold what was read before the failure, and those become
    // the defaults.
    UpdateData(true);
    settings_.defaultText1 = editText1;
    settings_.defaultText2 = editText2;
    UpdateData(false);
}
