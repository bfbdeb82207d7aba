#include "app/dialogs/dialog_template.h"

#include "app/dialogs/data_exchange.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

namespace {

QPointer<QWidget>& RegisteredOwner()
{
    static QPointer<QWidget> owner;
    return owner;
}

// Rounds to nearest, halves away from zero, as the dialog manager scales its units.
int MulDiv(int value, int numerator, int denominator)
{
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

// A template's text in the user's language, where the template's texts are marked for translation.
QString TemplateText(const DialogTemplate& dialogTemplate, const char* text)
{
    if (!dialogTemplate.translationContext || !*text)
        return QString::fromUtf8(text);
    return QCoreApplication::translate(dialogTemplate.translationContext, text);
}

QLabel* MakeStatic(const QString& text, ControlKind kind, QWidget* parent)
{
    const bool mnemonics = kind != ControlKind::TextNoPrefix;
    auto* label = new QLabel(StaticText(text, mnemonics), parent);
    // Never guessed as rich text: a "<" in a notice is a "<".
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    const Qt::Alignment horizontal = kind == ControlKind::TextCentred ? Qt::AlignHCenter : Qt::AlignLeft;
    label->setAlignment(horizontal | Qt::AlignTop);
    return label;
}

} // namespace

DialogBaseUnits BaseUnitsOf(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(letters / 26 + 1) / 2, metrics.height()};
}

QRect MapDialogRect(const DialogBaseUnits& units, int x, int y, int cx, int cy)
{
    return QRect(MulDiv(x, units.x, 4), MulDiv(y, units.y, 8), MulDiv(cx, units.x, 4), MulDiv(cy, units.y, 8));
}

QString StaticText(const char* text, bool mnemonics) { return StaticText(QString::fromUtf8(text), mnemonics); }

QString StaticText(const QString& written, bool mnemonics)
{
    if (!mnemonics)
        return written;
    QString shown;
    shown.reserve(written.size());
    for (qsizetype i = 0; i < written.size(); ++i) {
        if (written[i] == u'&') {
            if (i + 1 < written.size() && written[i + 1] == u'&')
                ++i;
            else
                continue;
        }
        shown.append(written[i]);
    }
    return shown;
}

CDialog::CDialog(const DialogTemplate& dialogTemplate)
    // A caption with a close box only, as a modal frame has: no minimise or maximise.
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(TemplateText(dialogTemplate, dialogTemplate.caption));
    BuildControls(dialogTemplate);
}

void CDialog::BuildControls(const DialogTemplate& dialogTemplate)
{
    const DialogBaseUnits units = BaseUnitsOf(font());
    setFixedSize(MapDialogRect(units, 0, 0, dialogTemplate.cx, dialogTemplate.cy).size());

    // Children made in template order are also in that order in the focus chain, which makes the
    // template order the tab order.
    for (const DialogControl& control : dialogTemplate.controls) {
        QRect geometry = MapDialogRect(units, control.x, control.y, control.cx, control.cy);
        QWidget* widget = nullptr;
        switch (control.kind) {
        case ControlKind::Icon: {
            auto* label = new QLabel(this);
            const QPixmap icon(QStringLiteral(":/resources/icon128.png"));
            label->setPixmap(icon);
            // An icon control takes the size of its icon, whatever the template says.
            geometry.setSize(icon.deviceIndependentSize().toSize());
            widget = label;
            break;
        }
        case ControlKind::Text:
        case ControlKind::TextNoPrefix:
        case ControlKind::TextCentred:
            widget = MakeStatic(TemplateText(dialogTemplate, control.text), control.kind, this);
            break;
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton: {
            auto* button = new QPushButton(StaticText(TemplateText(dialogTemplate, control.text), true), this);
            // A focused button takes Enter, as the default one does when the focus is elsewhere.
            button->setAutoDefault(true);
            button->setDefault(control.kind == ControlKind::DefaultPushButton);
            const int id = control.id;
            connect(button, &QPushButton::clicked, this, [this, id] {
                if (id == IDOK)
                    accept();
                else if (id == IDCANCEL)
                    reject();
            });
            widget = button;
            break;
        }
        case ControlKind::Edit:
            widget = new QLineEdit(this);
            break;
        }
        widget->setGeometry(geometry);
        items_.emplace_back(control.id, widget);
    }
}

QWidget* CDialog::GetDlgItem(int id) const
{
    for (const auto& [itemId, widget] : items_)
        if (itemId == id)
            return widget;
    return nullptr;
}

bool CDialog::UpdateData(bool saveAndValidate)
{
    CDataExchange dx(*this, saveAndValidate);
    DoDataExchange(dx);
    return !dx.Failed();
}

void CDialog::SetDialogOwner(QWidget* owner) { RegisteredOwner() = owner; }

QWidget* CDialog::DialogOwner()
{
    if (QWidget* owner = RegisteredOwner())
        return owner->window();
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(widget) && widget->isVisible())
            return widget;
    return nullptr;
}

int CDialog::DoModal()
{
    OnInitDialog();

    for (const auto& [id, widget] : items_) {
        if (widget->focusPolicy() & Qt::TabFocus) {
            widget->setFocus(Qt::TabFocusReason);
            if (auto* edit = qobject_cast<QLineEdit*>(widget))
                edit->selectAll();
            break;
        }
    }

    // The owner is a transient parent, not a QObject parent: the dialog lives on its caller's
    // stack and must never be deleted along with the main window. The platform window is made
    // now so the owner is known before the dialog centres itself.
    QWidget* owner = DialogOwner();
    winId();
    if (QWindow* window = windowHandle())
        window->setTransientParent(owner ? owner->windowHandle() : nullptr);
    return exec();
}
