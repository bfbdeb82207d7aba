#pragma once

#include "app/dialogs/dialog_template.h"

// The About box: the program's name, version and notices, closed with OK.
class CAboutDlg : public CDialog {
    Q_OBJECT
public:
    CAboutDlg();
};
