/*
 * Drives the application's modal dialogs as a user would and checks their layout, texts, owner
 * window and what they leave behind. DoModal blocks until a dialog closes, so those tests hand
 * RunModal a callback that runs inside the dialog's event loop, presses keys or buttons there and
 * has to close the dialog. The results are then read from the dialog's members, the settings it
 * was given, or a quit left pending for the main loop. Message boxes block in the same way, so a
 * timer answers them while the click that raised them is still waiting.
 */
#include "app/dialogs/dialogs.h"
#include "render/windows1252.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Runs the dialog with DoModal; `during` runs inside its event loop once the dialog is active and
// is expected to close it. A dialog left open fails the test and is closed without its handlers.
int RunModal(CDialog& dialog, const std::function<void()>& during)
{
    bool ran = false;
    // A zero timer does not fire here but in the event loop that DoModal starts. Capturing by
    // reference works because DoModal returns only after that loop has ended, and with the dialog
    // as context the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, &dialog, [&] {
        ran = true;
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        during();
        // Also reached when an ASSERT inside the callback fails, since that returns from the
        // callback alone. Without the forced close DoModal would never return and the whole run
        // would hang.
        if (dialog.isVisible()) {
            ADD_FAILURE() << "the dialog was left open";
            // The qualified name bypasses any override of done() in the dialog's own class.
            dialog.QDialog::done(QDialog::Rejected);
        }
    });
    const int result = dialog.DoModal();
    // Catches a DoModal that returned without running its loop, in which case none of the
    // callback's checks took place.
    EXPECT_TRUE(ran);
    return result;
}

void Click(CDialog& dialog, int id)
{
    // A missing control and one that is not a push button both end up as nullptr here. The ASSERT
    // then leaves Click alone, and the calling test carries on.
    auto* button = qobject_cast<QPushButton*>(dialog.GetDlgItem(id));
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

// Returns nullptr when the id belongs to no line edit.
QLineEdit* Field(CDialog& dialog, int id) { return qobject_cast<QLineEdit*>(dialog.GetDlgItem(id)); }

// Sends one key press per character, as a keyboard that can produce it would.
void Type(QWidget* widget, const QString& text)
{
    for (const QChar character : text) {
        // The key code is 0 and the character travels as the event's text, which is what a line
        // edit inserts. That way characters without a Qt key constant can be typed too. sendEvent
        // delivers at once, so the field is up to date when Type returns.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &release);
    }
}

// Replaces the whole content of the field. Typing an empty text would send no key at all and leave
// the old content selected but in place, so that case presses Delete instead.
void TypeOver(QLineEdit* field, const QString& text)
{
    field->selectAll();
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        Type(field, text);
}

// Answers every message box that becomes the modal widget, remembering what it said.
class MessageBoxAnswerer {
public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon;
    };

    MessageBoxAnswerer()
    {
        // The timer keeps firing inside the message box's own event loop, while the code that
        // opened the box is blocked. A tick that finds no visible box does nothing and leaves the
        // work to a later one.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            // Recorded before the click, because the click ends the box. The box is expected to
            // have an OK button.
            seen.push_back({box->windowTitle(), box->text(), box->icon()});
            box->button(QMessageBox::Ok)->click();
        });
        timer_.start(5);
    }

    // One entry for each answered box, in the order they appeared, so its size also tells how many
    // boxes there have been so far.
    std::vector<Seen> seen;

private:
    QTimer timer_;
};

// Runs the main loop until a posted quit ends it; -1 when none was pending.
int ExitCodeOfPendingQuit()
{
    // If no quit is pending, the loop would run for ever. This timer ends it after 300 ms with -1,
    // a code that a plain quit, which gives 0, cannot be confused with.
    QTimer fallback;
    fallback.setSingleShot(true);
    QObject::connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    fallback.start(300);
    return QCoreApplication::exec();
}

// Saves a picture of the widget as a PNG when the environment variable names a directory, and does
// nothing otherwise. The outcome of the test does not depend on it.
void DumpIfAsked(QWidget& widget, const char* name)
{
    const QString directory = qEnvironmentVariable("CALVORIN_DUMP_DIR");
    if (directory.isEmpty())
        return;
    widget.grab().save(QDir(directory).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

// Named after the field they are stored in, not after the case of their letters: 20 characters for
// the lower field, whose limit is 15, and 16 for the upper one, whose limit is 10.
const std::string kLower20 = "ABCDEFGHIJKLMNOPQRST"; // over both limits
const std::string kUpper16 = "abcdefghijklmnop";

} // namespace

// --- Layout ---------------------------------------------------------------------------------

TEST(DialogUnits, RoundEachValueToNearest)
{
    // Base units 6 x 13 are those of the classic 8-point dialog font.
    struct Case {
        // Horizontal values are multiplied by x / 4 and vertical ones by y / 8, each rounded by
        // itself. With units of 6 x 13, x = 7 gives 10.5 and becomes 11, y = 7 gives 11.375 and
        // becomes 11, and a height of 14 gives 22.75 and becomes 23.
        DialogBaseUnits units;
        int x, y, cx, cy;
        QRect pixels;
    } cases[] = {
        {{6, 13}, 7, 7, 108, 13, QRect(11, 11, 162, 21)},   {{6, 13}, 178, 7, 32, 14, QRect(267, 11, 48, 23)},
        {{6, 13}, 129, 59, 50, 14, QRect(194, 96, 75, 23)}, {{7, 16}, 7, 33, 108, 13, QRect(12, 66, 189, 26)},
        {{7, 16}, 217, 71, 0, 0, QRect(380, 142, 0, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapDialogRect(c.units, c.x, c.y, c.cx, c.cy), c.pixels) << c.x << "," << c.y;
}

TEST(DialogUnits, FollowTheFontsLettersAndHeight)
{
    // In a monospaced font the average width of the letters is the width of any one of them, so
    // the horizontal unit can be compared with that of the letter m.
    QFont mono(QStringLiteral("DejaVu Sans Mono"), 11);
    mono.setStyleHint(QFont::Monospace);
    const QFontMetrics metrics(mono);
    const DialogBaseUnits units = BaseUnitsOf(mono);
    EXPECT_EQ(units.x, metrics.horizontalAdvance(QLatin1Char('m')));
    EXPECT_EQ(units.y, metrics.height());

    // A proportional font: the letters' average, not the widest or the font's own average.
    const QFont sans(QStringLiteral("DejaVu Sans"), 10);
    const int letters =
        QFontMetrics(sans).horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The unit is the average of 52 letters rounded to a whole pixel. Rounding to nearest is off
    // by at most a half, which over 52 letters makes 26.
    EXPECT_LE(std::abs(BaseUnitsOf(sans).x * 52 - letters), 26);
}

TEST(StaticTexts, MnemonicsOnlyWhereTheControlProcessesThem)
{
    // With mnemonics on, a doubled ampersand becomes one and a single one disappears. With them
    // off, the text comes through unchanged.
    EXPECT_EQ(StaticText("Fish && Chips", true), QStringLiteral("Fish & Chips"));
    EXPECT_EQ(StaticText("&Open", true), QStringLiteral("Open"));
    EXPECT_EQ(StaticText("Fish && &Chips", false), QStringLiteral("Fish && &Chips"));
    EXPECT_EQ(StaticText("Copyright \u00A9", true), QStringView(u"Copyright \u00A9").toString());
}

// What one dialog should look like when it opens. The sizes and the probe rectangle are in dialog
// units and are converted with the font the dialog really has, so the test does not depend on
// which font is installed.
struct LayoutCase {
    const char* name;
    // A factory rather than a dialog, since a widget cannot be copied as a test parameter and
    // needs a running QApplication when it is built.
    std::function<std::unique_ptr<CDialog>()> make;
    QString caption;
    int cx, cy;
    std::vector<int> tabOrder; // the first has the focus when the dialog opens
    int probeId;               // a control and its template rectangle
    QRect probe;
};

// GoogleTest finds this function by its name and prints the case's name in messages instead of the
// raw bytes of the struct.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class DialogLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(DialogLayout, FollowsItsTemplate)
{
    const LayoutCase& c = GetParam();
    DisplaySettings settings;
    std::unique_ptr<CDialog> dialog = c.make();
    RunModal(*dialog, [&] {
        EXPECT_EQ(dialog->windowTitle(), c.caption);
        const DialogBaseUnits units = BaseUnitsOf(dialog->font());
        // Compares sizes alone, because the position depends on the owner window and is covered by
        // the owner tests.
        EXPECT_EQ(dialog->size(), MapDialogRect(units, 0, 0, c.cx, c.cy).size());
        EXPECT_EQ(dialog->GetDlgItem(c.probeId)->geometry(),
                  MapDialogRect(units, c.probe.x(), c.probe.y(), c.probe.width(), c.probe.height()));

        // Tab walks the template order and comes back round to the first control.
        EXPECT_EQ(dialog->focusWidget(), dialog->GetDlgItem(c.tabOrder.front()));
        // Runs one step past the last control, where the index wraps to 0. With the six controls
        // of the change text dialog, the sixth Tab must land on the first again; with the single
        // button of the About box, the first Tab already stays on it.
        for (std::size_t i = 1; i <= c.tabOrder.size(); ++i) {
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(dialog->focusWidget(), dialog->GetDlgItem(c.tabOrder[i % c.tabOrder.size()]))
                << "after " << i << " tabs";
        }
        DumpIfAsked(*dialog, c.name);
        // Enter answers with the default button from anywhere but another button.
        dialog->GetDlgItem(c.tabOrder.front())->setFocus();
        // This also closes the dialog, which RunModal requires.
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
    // Read from the dialog, which keeps its result after the loop has ended.
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogLayout,
                         testing::Values(LayoutCase{"About",
                                                    [] { return std::make_unique<CAboutDlg>(); },
                                                    QStringLiteral("About calvorin"),
                                                    217,
                                                    71,
                                                    {IDOK},
                                                    IDOK,
                                                    QRect(178, 7, 32, 14)},
                                         LayoutCase{"Welcome",
                                                    [] { return std::make_unique<CWelcomeDlg>(); },
                                                    QStringLiteral("Welcome"),
                                                    182,
                                                    150,
                                                    {IDOK, IDCANCEL},
                                                    IDCANCEL,
                                                    QRect(125, 128, 50, 14)},
                                         LayoutCase{
                                             "ChangeText",
                                             [] {
                                                 // The dialog works on the settings object it is
                                                 // given, so that object has to outlive the factory
                                                 // call. A local variable would be gone before the
                                                 // dialog is shown.
                                                 static DisplaySettings settings;
                                                 return std::make_unique<CChangeTextDlg>(settings);
                                             },
                                             QStringLiteral("Change text"),
                                             186,
                                             81,
                                             {IDOK, IDCANCEL, IDC_TEXT1, IDC_TEXT2, IDC_DEFAULT, IDC_SET_AS_DEFAULT},
                                             IDC_TEXT2,
                                             QRect(7, 33, 108, 13)}),
                         [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// Static texts of a dialog, by their text, and how many icons it shows.
struct StaticsOf {
    // Sorts the dialog's labels by whether they carry a pixmap: those with one are counted as
    // icons and must be 32 pixels square, the others are filed under their text. Two labels with
    // the same text would share one entry.
    explicit StaticsOf(const CDialog& dialog)
    {
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->pixmap().isNull()) {
                texts[label->text()] = label;
            } else {
                ++icons;
                EXPECT_EQ(label->size(), QSize(32, 32));
            }
        }
    }
    std::map<QString, QLabel*> texts;
    int icons = 0;
};

TEST(DialogTexts, AboutAndWelcomeShowTheirTextsAndTheIcon)
{
    // The dialog is never shown, so its labels have to exist as soon as it is constructed.
    const CAboutDlg aboutDialog;
    const StaticsOf about(aboutDialog);
    EXPECT_EQ(about.icons, 1);
    EXPECT_EQ(about.texts.count(QStringLiteral("Calvorin Version 1.0 for Win95/NT")), 1u);

    const CWelcomeDlg welcomeDialog;
    const StaticsOf welcome(welcomeDialog);
    EXPECT_EQ(welcome.icons, 1);
    for (const QString& text : {QStringLiteral("I am not responseble for any damage this program could do to your "
                                               "hardware and software.\nYou use this program at your own risk."),
                                QStringLiteral("Enjoy,\n\nSollumar")}) {
        // An ASSERT, because at() in the next check throws when the text is missing.
        ASSERT_EQ(welcome.texts.count(text), 1u) << text.toStdString();
        EXPECT_TRUE(welcome.texts.at(text)->alignment() & Qt::AlignHCenter);
    }
}

TEST(ProgramIcon, BarsOverTheUpperHalfRedBelow)
{
    // The eight colours from left to right, with full alpha, so a transparent pixel would fail the
    // comparison as well.
    const QRgb bars[] = {0xFFFFFFFF, 0xFFFFFF00, 0xFF00FFFF, 0xFF00FF00,
                         0xFFFF00FF, 0xFFFF0000, 0xFF0000FF, 0xFF000000};
    for (const auto& [path, size] :
         {std::pair{":/resources/icon128.png", 32}, std::pair{":/resources/icon16.png", 16}}) {
        const QImage icon(QString::fromLatin1(path));
        ASSERT_EQ(icon.size(), QSize(size, size)) << path;
        EXPECT_LE(icon.colorCount(), 16) << path;
        // Four pixels for each bar in the larger image and two in the smaller. In the larger one
        // column 13 falls into bar 13 / 4 = 3, which is green.
        const int bar = size / 8;
        for (int x = 0; x < size; ++x) {
            for (int y = 0; y < size; ++y) {
                // The bars end at half the height. Every row from there down must be red, whatever
                // the column.
                const QRgb expected = y < size / 2 ? bars[x / bar] : 0xFFFF0000;
                ASSERT_EQ(icon.pixel(x, y), expected) << path << " at " << x << "," << y;
            }
        }
    }
}

// --- Owner ----------------------------------------------------------------------------------

// Before a dialog is first shown Qt allows for a window frame it cannot measure yet, which moves
// it by up to this much from the exact centre.
constexpr int kFrameAllowance = 50;

// The horizontal and vertical distances added together, not the straight line between the points.
int Distance(const QPoint& a, const QPoint& b) { return (a - b).manhattanLength(); }

TEST(DialogOwner, TheMainWindowOwnsTheDialogWhichCentresOverIt)
{
    QMainWindow main;
    // In the top left corner, so that the window's centre lies well away from the centre of the
    // screen and the two can be told apart below.
    main.setGeometry(0, 0, 520, 380);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));

    CAboutDlg about;
    // The dialog was constructed without a parent, so it has to find the main window by itself.
    RunModal(about, [&] {
        EXPECT_EQ(about.windowHandle()->transientParent(), main.windowHandle());
        EXPECT_EQ(QApplication::activeModalWidget(), &about);
        EXPECT_LE(Distance(about.geometry().center(), main.geometry().center()), kFrameAllowance);
        // Being near the main window proves little if that window is itself near the middle of the
        // screen. Twice the allowance rules out a dialog that was centred on the screen.
        EXPECT_GT(Distance(about.geometry().center(), about.screen()->availableGeometry().center()),
                  2 * kFrameAllowance);
        Click(about, IDOK);
    });
}

TEST(DialogOwner, WithoutAMainWindowTheDialogCentresOnTheScreen)
{
    CWelcomeDlg welcome;
    RunModal(welcome, [&] {
        // The main window of the previous test was a local variable and is gone by now, so no
        // owner can be found.
        EXPECT_EQ(welcome.windowHandle()->transientParent(), nullptr);
        EXPECT_LE(Distance(welcome.geometry().center(), welcome.screen()->availableGeometry().center()),
                  kFrameAllowance);
        Click(welcome, IDOK);
    });
}

TEST(DialogOwner, ARegisteredOwnerComesFirst)
{
    // A main window is visible too, and it would own the dialog if no other owner had been
    // registered.
    QMainWindow main;
    main.show();
    QWidget other;
    other.setGeometry(50, 60, 400, 300);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    CDialog::SetDialogOwner(&other);

    CAboutDlg about;
    RunModal(about, [&] {
        EXPECT_EQ(about.windowHandle()->transientParent(), other.windowHandle());
        Click(about, IDOK);
    });
    // The owner is set for the class and not for one dialog. It is taken back before the widget
    // goes out of scope, so that later tests find their own owner again.
    CDialog::SetDialogOwner(nullptr);
}

// --- Welcome --------------------------------------------------------------------------------

struct WelcomeCase {
    const char* name;
    // One way of closing the dialog, run inside its event loop.
    std::function<void(CWelcomeDlg&)> answer;
    int result;
    int quitCode; // -1: no quit posted
};

void PrintTo(const WelcomeCase& c, std::ostream* os) { *os << c.name; }

class WelcomeAnswer : public testing::TestWithParam<WelcomeCase> {};

// Agreeing by button or by Enter must leave no quit behind. The button, Escape and the close box
// all count as refusal and must end the application with code 0.
TEST_P(WelcomeAnswer, RefusalPostsAQuit)
{
    const WelcomeCase& c = GetParam();
    CWelcomeDlg welcome;
    EXPECT_EQ(RunModal(welcome, [&] { c.answer(welcome); }), c.result);
    // Asked after DoModal has returned, because the quit has to reach the main loop and not just
    // the dialog's own. This also uses it up, so it cannot end a loop in a later test.
    EXPECT_EQ(ExitCodeOfPendingQuit(), c.quitCode);
}

INSTANTIATE_TEST_SUITE_P(
    Welcome, WelcomeAnswer,
    testing::Values(WelcomeCase{"IAgree", [](CWelcomeDlg& d) { Click(d, IDOK); }, QDialog::Accepted, -1},
                    WelcomeCase{"Enter", [](CWelcomeDlg& d) { QTest::keyClick(d.focusWidget(), Qt::Key_Return); },
                                QDialog::Accepted, -1},
                    WelcomeCase{"IDontAgree", [](CWelcomeDlg& d) { Click(d, IDCANCEL); }, QDialog::Rejected, 0},
                    WelcomeCase{"Escape", [](CWelcomeDlg& d) { QTest::keyClick(d.focusWidget(), Qt::Key_Escape); },
                                QDialog::Rejected, 0},
                    WelcomeCase{"CloseBox", [](CWelcomeDlg& d) { d.close(); }, QDialog::Rejected, 0}),
    [](const testing::TestParamInfo<WelcomeCase>& info) { return std::string(info.param.name); });

// --- Change text ----------------------------------------------------------------------------

class ChangeText : public testing::Test {
protected:
    ChangeText()
    {
        settings.defaultText1 = "Def1";
        settings.defaultText2 = "Def2";
        dialog.editText1 = "Calvorin";
        dialog.editText2 = "\xA9Sollumar";
    }

    QLineEdit* upper() { return Field(dialog, IDC_TEXT1); }
    QLineEdit* lower() { return Field(dialog, IDC_TEXT2); }

    // Declared before the dialog, since members are constructed in this order and the dialog is
    // given the settings in its initialiser.
    DisplaySettings settings;
    CChangeTextDlg dialog{settings};
};

struct ButtonsCase {
    const char* name;
    // An empty string is not the same as nullptr: it clears the field, while nullptr leaves the
    // field as the dialog filled it.
    const char* typed1; // nullptr: not typed in
    const char* typed2;
    std::vector<int> buttons;
    int result;
    // What the dialog's two members and the two stored defaults must hold after the dialog has
    // closed.
    std::string text1, text2, default1, default2;
};

void PrintTo(const ButtonsCase& c, std::ostream* os) { *os << c.name; }

class ChangeTextButtons : public ChangeText, public testing::WithParamInterface<ButtonsCase> {};

// Cancel discards what was typed, but not what the other two buttons did. Default copies the
// stored defaults into the members at once, and Set as default copies the fields into the members
// and the settings, so a later Cancel finds both already changed.
TEST_P(ChangeTextButtons, LeaveMembersAndDefaults)
{
    const ButtonsCase& c = GetParam();
    const int result = RunModal(dialog, [&] {
        if (c.typed1)
            TypeOver(upper(), QString::fromUtf8(c.typed1));
        if (c.typed2)
            TypeOver(lower(), QString::fromUtf8(c.typed2));
        for (int id : c.buttons)
            Click(dialog, id);
    });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(dialog.editText1, c.text1);
    EXPECT_EQ(dialog.editText2, c.text2);
    EXPECT_EQ(settings.defaultText1, c.default1);
    EXPECT_EQ(settings.defaultText2, c.default2);
}

// The typed texts are UTF-8 and the expected ones Windows-1252. In OkAfterTyping the euro sign
// goes in as one character and comes out as the single byte 80.
INSTANTIATE_TEST_SUITE_P(
    ChangeText, ChangeTextButtons,
    testing::Values(
        ButtonsCase{"CancelAfterTyping",
                    "Hello",
                    "World",
                    {IDCANCEL},
                    QDialog::Rejected,
                    "Calvorin",
                    "\xA9Sollumar",
                    "Def1",
                    "Def2"},
        ButtonsCase{"OkAfterTyping",
                    "Hello",
                    "\u00A9 World \u20AC",
                    {IDOK},
                    QDialog::Accepted,
                    "Hello",
                    "\xA9 World \x80",
                    "Def1",
                    "Def2"},
        ButtonsCase{"DefaultThenCancel",
                    "Hello",
                    nullptr,
                    {IDC_DEFAULT, IDCANCEL},
                    QDialog::Rejected,
                    "Def1",
                    "Def2",
                    "Def1",
                    "Def2"},
        ButtonsCase{
            "DefaultThenOk", nullptr, nullptr, {IDC_DEFAULT, IDOK}, QDialog::Accepted, "Def1", "Def2", "Def1", "Def2"},
        ButtonsCase{"SetAsDefaultThenCancel",
                    "New1",
                    "New2",
                    {IDC_SET_AS_DEFAULT, IDCANCEL},
                    QDialog::Rejected,
                    "New1",
                    "New2",
                    "New1",
                    "New2"},
        ButtonsCase{"EmptyTextsAccepted", "", "", {IDOK}, QDialog::Accepted, "", "", "Def1", "Def2"},
        ButtonsCase{
            "EmptyTextsSetAsDefault", "", "", {IDC_SET_AS_DEFAULT, IDCANCEL}, QDialog::Rejected, "", "", "", ""}),
    [](const testing::TestParamInfo<ButtonsCase>& info) { return std::string(info.param.name); });

// The table above looks at the state after closing; here the fields themselves are read while the
// dialog is still open.
TEST_F(ChangeText, DefaultAndSetAsDefaultShowTheirTextsInTheFields)
{
    RunModal(dialog, [&] {
        Click(dialog, IDC_DEFAULT);
        EXPECT_EQ(upper()->text(), QStringLiteral("Def1"));
        EXPECT_EQ(lower()->text(), QStringLiteral("Def2"));
        TypeOver(upper(), QStringLiteral("Mine"));
        Click(dialog, IDC_SET_AS_DEFAULT);
        EXPECT_EQ(settings.defaultText1, "Mine");
        EXPECT_EQ(upper()->text(), QStringLiteral("Mine"));
        Click(dialog, IDCANCEL);
    });
}

TEST_F(ChangeText, TypingAndPastingStopAtTheLimits)
{
    // The fields are filled from the members when the dialog opens, so with both empty the whole
    // limit is free for typing.
    dialog.editText1 = "";
    dialog.editText2 = "";
    RunModal(dialog, [&] {
        struct {
            QLineEdit* field;
            int limit;
        } fields[] = {{upper(), 10}, {lower(), 15}};
        for (const auto& f : fields) {
            // One character more than fits. The last one must be dropped, leaving 10 in the upper
            // field and 15 in the lower.
            Type(f.field, QString(f.limit + 1, u'x'));
            EXPECT_EQ(f.field->text(), QString(f.limit, u'x')) << f.limit;

            // A paste keeps what fits and leaves the cursor after it.
            f.field->setText(QStringLiteral("ab"));
            // Between the two letters, so the pasted part must go in the middle. With a limit of
            // 10 there is room for 8 characters, which gives a01234567b with the cursor at 9, just
            // before the b.
            f.field->setCursorPosition(1);
            QGuiApplication::clipboard()->setText(QStringLiteral("0123456789ABCDEF"));
            f.field->paste();
            EXPECT_EQ(f.field->text(),
                      QStringLiteral("a") + QStringLiteral("0123456789ABCDEF").left(f.limit - 2) + QStringLiteral("b"));
            EXPECT_EQ(f.field->cursorPosition(), f.limit - 1);

            // Typing over a selection of a full field replaces it.
            f.field->setSelection(0, 3);
            Type(f.field, QStringLiteral("Z"));
            // Three characters go and one comes in: 10 - 3 + 1 = 8 in the upper field.
            EXPECT_EQ(f.field->text().size(), f.limit - 2);
            EXPECT_TRUE(f.field->text().startsWith(u'Z'));
        }

        // Characters Windows-1252 cannot hold are refused as typed; its own are taken.
        TypeOver(upper(), QStringView(u"a\u03A9\u20AC\u4E2Db\u00E9").toString());
        // The Greek and the Chinese letter are left out, and the characters typed after them still
        // arrive.
        EXPECT_EQ(upper()->text(), QStringView(u"a\u20ACb\u00E9").toString());
        Click(dialog, IDOK);
    });
    // The literal is split because b is a hexadecimal digit and would otherwise be read as part of
    // the escape before it.
    EXPECT_EQ(dialog.editText1, "a\x80"
                                "b\xE9");
}

TEST_F(ChangeText, EveryByteSurvivesOk)
{
    // The five bytes the code page leaves undefined, and the copyright sign.
    dialog.editText1 = "\x81\x8D\x8F\x90\x9D\xA9";
    // The same bytes in reverse order between angle brackets, so each is also tried at another
    // place in the text.
    dialog.editText2 = "<\xA9\x9D\x90\x8F\x8D\x81>";
    RunModal(dialog, [&] {
        // The undefined bytes need a Unicode character of their own each, or they could not be
        // told apart when OK converts the text back.
        EXPECT_EQ(upper()->text(), Windows1252ToUnicode(dialog.editText1));
        Click(dialog, IDOK);
    });
    EXPECT_EQ(dialog.editText1, "\x81\x8D\x8F\x90\x9D\xA9");
    EXPECT_EQ(dialog.editText2, "<\xA9\x9D\x90\x8F\x8D\x81>");
}

// The limits apply to typing and to OK, not to loading. A long stored text is shown in full, and
// OK then keeps the dialog open until both fields fit, reporting one field at a time.
TEST_F(ChangeText, OverLongStoredTextsAreShownWholeAndRefusedOnOk)
{
    dialog.editText1 = kUpper16;
    dialog.editText2 = kLower20;
    MessageBoxAnswerer answerer;
    const int result = RunModal(dialog, [&] {
        EXPECT_EQ(upper()->text().toStdString(), kUpper16);
        EXPECT_EQ(lower()->text().toStdString(), kLower20);

        // Nothing can be added to a text over its limit, but it can be shortened.
        upper()->end(false);
        Type(upper(), QStringLiteral("q"));
        EXPECT_EQ(upper()->text().toStdString(), kUpper16);
        QTest::keyClick(upper(), Qt::Key_Backspace);
        // 15 characters are still more than the upper field's 10, so this field remains to be
        // refused later on.
        EXPECT_EQ(upper()->text().toStdString(), kUpper16.substr(0, 15));
        DumpIfAsked(dialog, "ChangeTextOverLong");

        // The lower field is checked first, and the upper one is then not read at all.
        Click(dialog, IDOK);
        // The click returns only after the message box has been answered, so the entry is already
        // there.
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].text, QStringLiteral("Please enter no more than 15 characters."));
        EXPECT_EQ(answerer.seen[0].title, QStringLiteral("calvorin"));
        EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Warning);
        EXPECT_TRUE(dialog.isVisible());
        // The refused field gets the focus with its whole text selected, so that typing replaces
        // it at once.
        EXPECT_EQ(dialog.focusWidget(), lower());
        EXPECT_EQ(lower()->selectedText().toStdString(), kLower20);
        EXPECT_EQ(dialog.editText2, kLower20);
        // The member still has 16 characters although the field is down to 15, which shows that
        // the upper field was not read.
        EXPECT_EQ(dialog.editText1, kUpper16);

        // With the lower field in order, the next OK gets as far as the upper one and reports its
        // limit instead.
        TypeOver(lower(), QStringLiteral("fits"));
        Click(dialog, IDOK);
        ASSERT_EQ(answerer.seen.size(), 2u);
        EXPECT_EQ(answerer.seen[1].text, QStringLiteral("Please enter no more than 10 characters."));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.focusWidget(), upper());
        EXPECT_EQ(upper()->selectedText().toStdString(), kUpper16.substr(0, 15));

        // Exactly 10 characters, so the limit itself is still accepted.
        TypeOver(upper(), QStringLiteral("ten chars!"));
        Click(dialog, IDOK);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    // Still two boxes: the last OK went through without another message.
    EXPECT_EQ(answerer.seen.size(), 2u);
    EXPECT_EQ(dialog.editText1, "ten chars!");
    EXPECT_EQ(dialog.editText2, "fits");
}

TEST_F(ChangeText, AStoredTextLongerThanAnyFieldDefaultIsShownWhole)
{
    // Longer than the 32767 characters a QLineEdit holds by default, beyond which it would cut the
    // text off.
    const std::string huge(40000, 'w');
    dialog.editText1 = huge;
    RunModal(dialog, [&] {
        EXPECT_EQ(upper()->text().size(), 40000);
        Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(dialog.editText1, huge);
}

// The message about the lower field does not stop the button from setting the defaults. It copies
// the members as they are, so the over-long text becomes a default and the word typed into the
// upper field is lost.
TEST_F(ChangeText, SetAsDefaultWithAnOverLongFieldTakesTheMembersAsTheyStand)
{
    dialog.editText2 = kLower20;
    MessageBoxAnswerer answerer;
    RunModal(dialog, [&] {
        TypeOver(upper(), QStringLiteral("typed"));
        Click(dialog, IDC_SET_AS_DEFAULT);
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].text, QStringLiteral("Please enter no more than 15 characters."));
        // The exchange stopped at the lower field, so the upper member still holds its old text,
        // and the fields are loaded from the members again.
        EXPECT_EQ(settings.defaultText2, kLower20);
        EXPECT_EQ(settings.defaultText1, "Calvorin");
        EXPECT_EQ(upper()->text(), QStringLiteral("Calvorin"));
        Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(dialog.editText2, kLower20);
}

// A focused push button can take over as the one that Enter presses. Once the focus has moved on
// to a field, Enter must mean OK again.
TEST_F(ChangeText, EnterInAFieldAnswersOkEvenAfterVisitingCancel)
{
    const int result = RunModal(dialog, [&] {
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(dialog.focusWidget(), dialog.GetDlgItem(IDCANCEL));
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(dialog.focusWidget(), upper());
        // Arriving by Tab selects the whole text, so the word typed next replaces it instead of
        // being added to it.
        EXPECT_EQ(upper()->selectedText(), QStringLiteral("Calvorin"));
        Type(upper(), QStringLiteral("Enter"));
        QTest::keyClick(upper(), Qt::Key_Return);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dialog.editText1, "Enter");
}
