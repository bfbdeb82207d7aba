#pragma once

// The program's three modal dialogs. Each is made with no parent; DoModal makes the main window
// (when there is one) its owner, runs it and returns QDialog::Accepted (IDOK) or
// QDialog::Rejected (IDCANCEL).

#include "app/about_dlg.h"
#include "app/change_text_dlg.h"
#include "app/welcome_dlg.h"
