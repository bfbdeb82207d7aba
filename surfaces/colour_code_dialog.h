#pragma once

#include "render/test_choices.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;

// One line for a colour code, as --colour takes it: "R,G,B" or "#RRGGBB". OK, the default
// button, takes the code; one it cannot read is named in the dialog, which stays open.
class ColourCodeDialog : public QDialog {
    Q_OBJECT
public:
    ColourCodeDialog(Colour current, QWidget* parent);
    Colour Chosen() const { return chosen_; }
    void accept() override;

private:
    QLineEdit* code_;
    QLabel* problem_;
    Colour chosen_;
};

// Asks for the custom colour over `over` without waiting for the answer; OK puts it in choices
// and calls changed, Cancel keeps the colour. The window under it stays open.
void AskForCustomColour(QWidget* over, TestChoices& choices, std::function<void()> changed);
