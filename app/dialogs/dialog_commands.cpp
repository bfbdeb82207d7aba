/*
 * Runs two modal dialogs from the stack, one exchanging texts with the settings.
 */
#include "app/dialogs/dialog_commands.h"

#include "app/dialogs/dialogs.h"

#include <QWidget>

void OnOptionsChangeText(DisplaySettings& settings, QWidget& view)
{
    CChangeTextDlg dialog(settings);
    // Set before DoModal, whose OnInitDialog loads the fields from these members.
    dialog.editText1 = settings.text1;
    dialog.editText2 = settings.text2;
    dialog.DoModal();
    settings.text1 = dialog.editText1;
    settings.text2 = dialog.editText2;
    view.update();
}

void OnHelpWelcome()
{
    CWelcomeDlg dialog;
    dialog.DoModal();
}
