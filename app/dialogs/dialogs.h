#pragma once

// The program's three modal dialogs. Each is made with no parent; DoModal makes the main window
// (when there is one) its owner, runs it and returns QDialog::Accepted (IDOK) or
// QDialog::Rejected (IDCANCEL).

#include "app/dialogs/about_dlg.h"
#include "app/dialogs/change_text_dlg.h"
#include "app/dialogs/welcome_dlg.h"
