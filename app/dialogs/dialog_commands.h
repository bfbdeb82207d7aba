#pragma once

#include "surfaces/display_settings.h"

class QWidget;

// The view's two commands that run a dialog. They live here, above the view, because the
// dialogs belong to the application shell.

// Copies text1 and text2 into the Change text dialog, runs it and copies its texts back however
// it was closed (Default and Set as default act even when the dialog is cancelled), then has the
// view drawn again.
void OnOptionsChangeText(DisplaySettings& settings, QWidget& view);

// Shows the disclaimer again. Refusing it ends the program at once, with nothing saved; its
// result is not looked at and nothing is repainted.
void OnHelpWelcome();
