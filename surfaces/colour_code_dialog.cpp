/*
 * Takes a colour as typed text and hands it on only once it parses. AskForCustomColour opens the
 * dialog on the current custom colour and returns at once. OK runs accept(), which either shows a
 * message and stays open or stores the colour and closes; the accepted signal then copies it into
 * the choices before calling the callback.
 */
#include "surfaces/colour_code_dialog.h"

#include "render/test_choices.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ColourCodeDialog::ColourCodeDialog(Colour current, QWidget* parent) : QDialog(parent), chosen_(current)
{
    setWindowTitle(tr("Custom colour"));
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(tr("Colour as R,G,B (each 0 to 255) or #RRGGBB:"), this);
    code_ = new QLineEdit(QStringLiteral("%1,%2,%3").arg(current.red).arg(current.green).arg(current.blue), this);
    code_->selectAll();
    prompt->setBuddy(code_);
    problem_ = new QLabel(this);
    problem_->setWordWrap(true);
    problem_->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(prompt);
    layout->addWidget(code_);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
}

// The connection names QDialog::accept, but that is virtual, so OK lands here and returning before
// the base call keeps the dialog open.
void ColourCodeDialog::accept()
{
    const QByteArray text = code_->text().trimmed().toUtf8();
    const std::optional<Colour> colour =
        ParseColourCode(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    if (!colour) {
        problem_->setText(
            tr("\"%1\" is not a colour: give R,G,B with each from 0 to 255, or #RRGGBB.").arg(code_->text()));
        problem_->show();
        adjustSize(); // room for the message's lines
        code_->setFocus();
        code_->selectAll();
        return;
    }
    // Stored before the base call, which emits accepted: the handler reads Chosen().
    chosen_ = *colour;
    QDialog::accept();
}

void AskForCustomColour(QWidget* over, TestChoices& choices, std::function<void()> changed)
{
    auto* dialog = new ColourCodeDialog(choices.customColour, over);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Over a full-screen window that stays on top, the dialog must stay above it.
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint, over && over->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // choices is captured by reference and must outlive the dialog; changed is moved in because
    // this function returns before the answer.
    QObject::connect(dialog, &QDialog::accepted, dialog, [dialog, &choices, changed = std::move(changed)] {
        choices.customColour = dialog->Chosen();
        changed();
    });
    dialog->open();
}
