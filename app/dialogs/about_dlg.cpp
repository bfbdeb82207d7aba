#include "app/dialogs/about_dlg.h"

namespace {

constexpr DialogControl kAboutControls[] = {
    {ControlKind::Icon, IDC_STATIC, "", 7, 7, 21, 20},
    // The version line is shown exactly as written, "&" included.
    {ControlKind::TextNoPrefix, IDC_STATIC, "Calvorin Version 1.0 for Win95/NT", 40, 10, 119, 8},
    {ControlKind::Text, IDC_STATIC, "Copyright \u00A9 2026", 40, 25, 119, 8},
    {ControlKind::DefaultPushButton, IDOK, "OK", 178, 7, 32, 14},
    {ControlKind::Text, IDC_STATIC, "the Calvorin developers", 40, 40, 119, 8},
    {ControlKind::Text, IDC_STATIC, "Test patterns for your monitor.", 40, 55, 135, 8},
};

constexpr DialogTemplate kAboutTemplate = {"About calvorin", 217, 71, kAboutControls};

} // namespace

CAboutDlg::CAboutDlg() : CDialog(kAboutTemplate) {}
