#include "app/dialogs/about_dlg.h"

#include <QtGlobal>

namespace {

constexpr DialogControl kAboutControls[] = {
    {ControlKind::Icon, IDC_STATIC, "", 7, 7, 21, 20},
    // The version line is shown exactly as written, "&" included.
    //: About box, one short line: Calvorin is the program's name, Win95/NT the systems it was first made for
    {ControlKind::TextNoPrefix, IDC_STATIC, QT_TRANSLATE_NOOP("AboutDialog", "Calvorin Version 1.0 for Win95/NT"), 40,
     10, 119, 8},
    //: About box, one short line
    {ControlKind::Text, IDC_STATIC, QT_TRANSLATE_NOOP("AboutDialog", "Copyright \u00A9 2026"), 40, 25, 119, 8},
    //: Button; must fit a narrow button
    {ControlKind::DefaultPushButton, IDOK, QT_TRANSLATE_NOOP("AboutDialog", "OK"), 178, 7, 32, 14},
    //: About box, the line under "Copyright © 2026": who holds it
    {ControlKind::Text, IDC_STATIC, QT_TRANSLATE_NOOP("AboutDialog", "the Calvorin developers"), 40, 40, 119, 8},
    {ControlKind::Text, IDC_STATIC, QT_TRANSLATE_NOOP("AboutDialog", "Test patterns for your monitor."), 40, 55, 135,
     8},
};

//: Window title; calvorin is the program's name
constexpr DialogTemplate kAboutTemplate = {QT_TRANSLATE_NOOP("AboutDialog", "About calvorin"), 217, 71, kAboutControls,
                                           "AboutDialog"};

} // namespace

CAboutDlg::CAboutDlg() : CDialog(kAboutTemplate) {}
