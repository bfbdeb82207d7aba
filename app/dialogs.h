#pragma once

#include "surfaces/display_settings.h"

#include <QDialog>

#include <string>

// The program's three modal dialogs. Each is made with no parent; DoModal makes the main window
// (when there is one) its owner, runs it and returns QDialog::Accepted (IDOK) or
// QDialog::Rejected (IDCANCEL).

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    CAboutDlg();
    int DoModal();
};

// The first-run disclaimer. Refusing it ("I don't agree", Esc, the close box) also posts a quit
// of the whole program.
class CWelcomeDlg : public QDialog {
    Q_OBJECT
public:
    CWelcomeDlg();
    int DoModal();
    void reject() override;  // OnCancel
};

// Edits the two card texts; Set as default writes the defaults into settings at once.
class CChangeTextDlg : public QDialog {
    Q_OBJECT
public:
    explicit CChangeTextDlg(DisplaySettings& settings);
    int DoModal();

    std::string editText2;  // Windows-1252 bytes
    std::string editText1;
};
