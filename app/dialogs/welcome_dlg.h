#pragma once

#include "app/dialogs/dialog_template.h"

// The first-run disclaimer. Refusing it ("I don't agree", Esc, the close box) also posts a quit
// of the whole program: at start-up nothing reads it, later it ends the main loop without the
// main window closing, so nothing is saved.
class CWelcomeDlg : public CDialog {
    Q_OBJECT
public:
    CWelcomeDlg();

    void reject() override; // OnCancel
};
