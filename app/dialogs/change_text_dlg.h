#pragma once

#include "app/dialogs/dialog_template.h"
#include "surfaces/display_settings.h"

#include <string>

constexpr int IDC_TEXT1 = 1000;
constexpr int IDC_TEXT2 = 1001;
constexpr int IDC_DEFAULT = 1003;
constexpr int IDC_SET_AS_DEFAULT = 1004;

// Edits the two texts of the test card. The caller fills editText1 and editText2 before DoModal
// and copies them back afterwards, whatever the result: after Cancel they still carry what Default
// put in. Set as default writes the defaults into the settings at once, and Cancel keeps that.
// The dialog draws nothing of its own.
class CChangeTextDlg : public CDialog {
    Q_OBJECT
public:
    explicit CChangeTextDlg(DisplaySettings& settings);

    void accept() override; // OnOK: closes only when the fields pass their limits

    std::string editText2; // Windows-1252 bytes
    std::string editText1;

protected:
    void OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    void OnDefault();
    void OnSetAsDefault();

    DisplaySettings& settings_;
};
