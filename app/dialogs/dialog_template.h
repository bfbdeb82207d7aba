#pragma once

#include <QDialog>
#include <QFont>
#include <QRect>

#include <span>
#include <utility>
#include <vector>

class CDataExchange;

// The dialog layer keeps the template-and-data-exchange form on purpose: each dialog is a table
// of controls with their ids and positions, and one exchange function that copies its members to
// the controls when it opens and validates them back on OK. Qt layouts and bindings would be the
// usual way, but this form fixes every dialog's size and control positions in dialog units and
// keeps all of a dialog's validation, and the order its messages come in, in one function.
//
// Dialogs are laid out as tables of controls in dialog units, the unit that follows the dialog
// font: 4 x units are one average character width, 8 y units one character height. The same
// table therefore looks right with whatever font the desktop uses.

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDC_STATIC = -1; // a control the code never addresses

enum class ControlKind {
    Icon,         // the program icon at its own size
    Text,         // static text, left-aligned, "&" marks a mnemonic
    TextNoPrefix, // static text, left-aligned, shown exactly as written
    TextCentred,  // static text, centred, "&" marks a mnemonic
    PushButton,
    DefaultPushButton,
    Edit, // one-line edit field with a border, scrolling horizontally
};

struct DialogControl {
    ControlKind kind;
    int id;
    const char* text; // UTF-8; "\n" breaks a static text
    int x, y, cx, cy; // dialog units
};

struct DialogTemplate {
    const char* caption;
    int cx, cy;                               // client size, dialog units
    std::span<const DialogControl> controls;  // template order is tab order
    const char* translationContext = nullptr; // where the caption and texts are marked; nullptr: shown as written
};

// The size of a dialog unit for a font: average width of the 52 letters A-Z a-z (rounded) and
// the full character height.
struct DialogBaseUnits {
    int x;
    int y;
};
DialogBaseUnits BaseUnitsOf(const QFont& font);

// Dialog units to pixels, each value rounded on its own.
QRect MapDialogRect(const DialogBaseUnits& units, int x, int y, int cx, int cy);

// What a static control shows for its template text: with mnemonic processing "&&" is a single
// "&" and a lone "&" only marks the next letter.
QString StaticText(const char* text, bool mnemonics);
QString StaticText(const QString& written, bool mnemonics);

// A modal dialog built from a template. It is made with no parent; DoModal finds the main window,
// makes it the owner (centred over it, blocked while the dialog is open) and runs the dialog.
// Without a main window the dialog opens centred on the screen.
class CDialog : public QDialog {
    Q_OBJECT
public:
    explicit CDialog(const DialogTemplate& dialogTemplate);

    // QDialog::Accepted (IDOK) or QDialog::Rejected (IDCANCEL).
    int DoModal();

    // The control with this id, or nullptr.
    QWidget* GetDlgItem(int id) const;

    // Loads the members into the controls, or saves and validates the controls into the members.
    // False when a value failed validation; the user has been told and the rest was left alone.
    bool UpdateData(bool saveAndValidate = true);

    // The window that owns dialogs from now on; nullptr goes back to looking for a visible
    // top-level QMainWindow.
    static void SetDialogOwner(QWidget* owner);
    static QWidget* DialogOwner();

protected:
    // Runs once DoModal has the dialog ready and before it shows.
    virtual void OnInitDialog() {}

    // The exchange list, in the order the values are moved and checked.
    virtual void DoDataExchange(CDataExchange&) {}

private:
    void BuildControls(const DialogTemplate& dialogTemplate);

    std::vector<std::pair<int, QWidget*>> items_;
};
