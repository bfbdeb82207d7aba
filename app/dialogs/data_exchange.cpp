#include "app/dialogs/data_exchange.h"

#include "app/dialogs/dialog_template.h"
#include "render/windows1252.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace {

// The caption of the program's own message boxes.
const char* const kApplicationName = "calvorin";

// Keeps an edit field to a typing limit the way a limited edit control does: an insertion (typed,
// pasted or dropped) keeps only as many characters as still fit, and characters that have no
// Windows-1252 form are dropped from it. Deleting is always allowed, so a text that was already
// longer than the limit when it was put in stays whole until the user shortens it.
//
// A validator sees only the text after the edit, so it remembers the text before it; the field's
// own text is handed over through Accept whenever the program sets it.
class TypingLimitValidator : public QValidator {
public:
    TypingLimitValidator(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}

    void SetLimit(int limit) { limit_ = limit; }
    void Accept(const QString& text) { before_ = text; }

    State validate(QString& input, int& pos) const override
    {
        if (input == before_)
            return Acceptable;

        // The edit replaced before_[prefix, before_.size() - suffix) with
        // input[prefix, input.size() - suffix); the cursor ends after what it inserted.
        const qsizetype shorter = std::min(input.size(), before_.size());
        qsizetype prefix = 0;
        while (prefix < shorter && prefix < pos && input[prefix] == before_[prefix])
            ++prefix;
        qsizetype suffix = 0;
        while (suffix < shorter - prefix && input[input.size() - 1 - suffix] == before_[before_.size() - 1 - suffix])
            ++suffix;

        QString inserted;
        for (const QChar character : input.mid(prefix, input.size() - prefix - suffix))
            if (UnicodeToWindows1252(character.unicode()))
                inserted.append(character);
        const qsizetype kept = prefix + suffix;
        if (kept + inserted.size() > limit_)
            inserted.truncate(std::max<qsizetype>(0, limit_ - kept));

        // Always acceptable, with the refused part taken out: an Invalid answer to a change the
        // program made (an undo) would leave the field unable to refuse the next edit.
        input = input.left(prefix) + inserted + input.right(suffix);
        pos = static_cast<int>(prefix + inserted.size());
        before_ = input;
        return Acceptable;
    }

private:
    int limit_;
    mutable QString before_;
};

TypingLimitValidator* LimitOf(QLineEdit* edit)
{
    return dynamic_cast<TypingLimitValidator*>(const_cast<QValidator*>(edit->validator()));
}

} // namespace

CDataExchange::CDataExchange(CDialog& dialog, bool saveAndValidate) : saveAndValidate(saveAndValidate), dialog_(dialog)
{
}

QLineEdit* CDataExchange::PrepareEditCtrl(int id)
{
    lastEdit_ = qobject_cast<QLineEdit*>(dialog_.GetDlgItem(id));
    return lastEdit_;
}

void CDataExchange::Fail()
{
    failed_ = true;
    if (lastEdit_) {
        lastEdit_->setFocus(Qt::OtherFocusReason);
        lastEdit_->selectAll();
    }
}

void DDX_Text(CDataExchange& dx, int id, std::string& value)
{
    if (dx.Failed())
        return;
    QLineEdit* edit = dx.PrepareEditCtrl(id);
    if (!edit)
        return;
    if (dx.saveAndValidate) {
        // The validator lets in only characters with a Windows-1252 form.
        value = UnicodeToWindows1252Lossy(edit->text());
        return;
    }
    const QString text = Windows1252ToUnicode(value);
    // A field cuts what it is given at its maximum length; a stored text is shown whole.
    edit->setMaxLength(std::numeric_limits<int>::max());
    if (auto* limit = LimitOf(edit))
        limit->Accept(text);
    edit->setText(text);
}

void DDV_MaxChars(CDataExchange& dx, const std::string& value, int maxChars)
{
    if (dx.Failed())
        return;
    QLineEdit* edit = dx.LastEditCtrl();
    if (!dx.saveAndValidate) {
        if (!edit)
            return;
        auto* limit = LimitOf(edit);
        if (!limit) {
            limit = new TypingLimitValidator(maxChars, edit);
            edit->setValidator(limit);
        }
        limit->SetLimit(maxChars);
        limit->Accept(edit->text());
        return;
    }
    if (value.size() <= static_cast<std::size_t>(maxChars))
        return;
    QMessageBox box(
        QMessageBox::Warning, QString::fromLatin1(kApplicationName),
        QCoreApplication::translate("DataExchange", "Please enter no more than %n characters.", nullptr, maxChars),
        QMessageBox::Ok, &dx.Dialog());
    box.exec();
    dx.Fail();
}
