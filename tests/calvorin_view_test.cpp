#include "surfaces/calvorin_view.h"

#include "surfaces/pattern_paint.h"
#include "surfaces/pattern_window.h"

#include "tests/support/answer_modal.h"
#include "tests/support/paint_counter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Counts the paints a widget receives, so a test can tell "changed and repainted" from "ignored".

class ViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        view.resize(644, 480);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        QTest::qWait(20);
        paints.count = 0;
    }

    // Sends a key as the window system would and lets any repaint happen.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(&view, &event);
        QTest::qWait(20);
    }

    QImage Shown() { return view.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    DisplaySettings settings;
    CCalvorinView view{settings};
    PaintCounter paints{&view};
};

TEST_F(ViewTest, KeysHeldWithAltAndF10NeverReachTheTable)
{
    const DisplaySettings before = settings;
    Press(Qt::Key_R, Qt::AltModifier);
    Press(Qt::Key_F1, Qt::AltModifier);
    Press(Qt::Key_F10);
    EXPECT_EQ(settings, before);
    EXPECT_EQ(paints.count, 0);
}

TEST_F(ViewTest, KeysOutsideTheTableChangeNothing)
{
    const DisplaySettings before = settings;
    for (int key : {Qt::Key_Escape, Qt::Key_Space, Qt::Key_Q, Qt::Key_5, Qt::Key_Shift})
        Press(key);
    EXPECT_EQ(settings, before);
    EXPECT_EQ(paints.count, 0);
}

TEST_F(ViewTest, CommandsChangeTheSettingsRepaintAndTellTheFrame)
{
    int told = 0;
    QObject::connect(&view, &CCalvorinView::settingsChanged, [&told] { ++told; });
    view.OnSelectPattern(Pattern::Sweep);
    view.OnRgbRed();
    view.OnRgbGreen();
    view.OnRgbBlue();
    view.OnOptionsText();
    view.OnOptionsThickLines();
    QTest::qWait(20);
    EXPECT_EQ(settings.pattern, Pattern::Sweep);
    EXPECT_EQ(settings.redMask | settings.greenMask | settings.blueMask, 0);
    EXPECT_FALSE(settings.textOn);
    EXPECT_TRUE(settings.thickLines);
    EXPECT_EQ(told, 6);
    EXPECT_GE(paints.count, 1);
}

// A panel test is drawn in the client area's own pixels, edge to edge: no canvas shape, no strip.
TEST_F(ViewTest, PanelTestsCoverTheWholeClientArea)
{
    settings.pattern = 121; // the pixel grid, whose last column and row are white
    settings.textOn = false;
    const QImage shown = Shown();
    ASSERT_EQ(shown.size(), QSize(644, 480));
    EXPECT_EQ(shown.pixel(643, 100), qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(642, 100), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(100, 479), qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(322, 10), qRgb(255, 0, 0));
}

int OpenFullScreenWindows()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += qobject_cast<CFullScreenWnd*>(widget) && widget->isVisible();
    return count;
}

TEST_F(ViewTest, OnlyALeftDoubleClickOpensFullScreen)
{
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseDClick(&view, button, Qt::NoModifier, QPoint(50, 50));
        QTest::qWait(50);
        EXPECT_EQ(OpenFullScreenWindows(), 0) << button;
    }
    QTest::mouseDClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    ASSERT_TRUE(WaitFor([] { return OpenFullScreenWindows() == 1; }));
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<CFullScreenWnd*>(widget))
            widget->close();
    ASSERT_TRUE(WaitFor([] { return OpenFullScreenWindows() == 0; }));
}

// 644 x 480 is relatively wider than the canvas: the canvas fills the height, 640 pixels wide,
// and the 4 columns to its right keep the window colour.
TEST_F(ViewTest, CanvasKeepsItsShapeWithTheWindowColourBeside)
{
    settings.pattern = Pattern::Grid;
    const QImage shown = Shown();
    const QRgb base = view.palette().color(QPalette::Base).rgb();
    ASSERT_EQ(shown.size(), QSize(644, 480));
    for (int x = 640; x < 644; ++x)
        for (int y : {0, 240, 479})
            EXPECT_EQ(shown.pixel(x, y), base) << x << "," << y;
    // The grid is white lines on black: its black reaches the canvas's last column.
    EXPECT_TRUE(qGray(shown.pixel(639, 100)) < 0x40 || qGray(shown.pixel(639, 101)) < 0x40);

    view.resize(400, 480); // relatively taller: full width, strip at the bottom
    const QImage tall = Shown();
    const auto basePixels = [&tall, base](int y) {
        int count = 0;
        for (int x = 0; x < tall.width(); ++x)
            count += tall.pixel(x, y) == base;
        return count;
    };
    EXPECT_EQ(basePixels(300), 400); // 400 * 2399 / 3199 = 299.9: row 300 is below the canvas
    EXPECT_LT(basePixels(298), 100);
}

// Whatever was shown before, the view then shows exactly the window colour with the pattern
// drawn over it: in the window (drawn straight into its backing store) and in a grab (drawn
// through an image of the view's own), at sizes that leave a strip beside or below the canvas.
// On the 800-pixel-wide test screen the Saw and the Sweep have 1600 sample columns, so a
// 2000-pixel-wide canvas shows the window colour between their lines.
TEST_F(ViewTest, ShowsTheWindowColourWithThePatternOverItWhateverCameBefore)
{
    ASSERT_EQ(ScreenDeviceWidth(QGuiApplication::primaryScreen()), 800);
    const std::int32_t patterns[] = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 8, 0, 12};
    for (const QSize size : {QSize(644, 480), QSize(400, 480), QSize(333, 250), QSize(801, 601), QSize(2000, 1500)}) {
        view.resize(size);
        for (std::int32_t pattern : patterns) {
            settings.pattern = pattern == Pattern::Testcard ? Pattern::Colorbar75 : Pattern::Testcard;
            view.repaint();
            (void)Shown();
            settings.pattern = pattern;
            view.repaint();
            QImage expected(size, QImage::Format_RGB32);
            expected.fill(view.palette().color(QPalette::Base));
            DrawSettingsPattern(expected, settings, MapMode::Isotropic,
                                ScreenDeviceWidth(QGuiApplication::primaryScreen()));
            const QImage onScreen =
                view.screen()->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(onScreen, expected) << "pattern " << pattern << " at " << size.width() << "x" << size.height();
            EXPECT_EQ(Shown(), expected) << "pattern " << pattern << " at " << size.width() << "x" << size.height();
        }
    }
}

TEST_F(ViewTest, PatternWithoutDrawingShowsOnlyTheWindowColour)
{
    settings.pattern = 8;
    const QImage shown = Shown();
    const QRgb base = view.palette().color(QPalette::Base).rgb();
    for (int y = 0; y < shown.height(); y += 40)
        for (int x = 0; x < shown.width(); x += 40)
            ASSERT_EQ(shown.pixel(x, y), base);
}

struct PaletteCase {
    int entries;
    bool warns;
};

TEST(ViewLowColour, OnlyA16Or256EntryPaletteWarns)
{
    for (const PaletteCase c :
         {PaletteCase{256, true}, PaletteCase{16, true}, PaletteCase{0, false}, PaletteCase{2, false}}) {
        DisplaySettings settings;
        settings.pattern = Pattern::Grid;
        CCalvorinView view(settings);
        view.SetPaletteSizeSource([&c] { return c.entries; });
        view.resize(320, 240);
        bool warned = false;
        AnswerNextModal(
            [&warned](QWidget* modal) {
                warned = true;
                modal->close();
            },
            300);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        QTest::qWait(400);
        EXPECT_EQ(warned, c.warns) << c.entries;
        EXPECT_EQ(settings.lowColour, c.warns) << c.entries;
    }
}

// The warning comes once, before the first pattern: while it shows, the view holds only the
// window colour; after OK the pattern is drawn and F8 does nothing.
TEST(ViewLowColour, WarnsOnceAndDrawsThePatternAfterOk)
{
    DisplaySettings settings;
    settings.pattern = Pattern::Grid;
    CCalvorinView view(settings);
    view.SetPaletteSizeSource([] { return 256; });
    view.resize(320, 240);
    const QRgb base = view.palette().color(QPalette::Base).rgb();

    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    bool blankWhileShown = false;
    AnswerNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        buttons = static_cast<int>(box->buttons().size());
        const QImage shown = view.grab().toImage();
        blankWhileShown = shown.pixel(100, 100) == base && shown.pixel(5, 5) == base;
        EXPECT_FALSE(settings.lowColour);
        box->button(QMessageBox::Ok)->click();
    });
    view.show();
    ASSERT_TRUE(WaitFor([&] { return settings.lowColour; }));
    EXPECT_EQ(text, "You need at least 16 bit high color\nfor proper program operation");
    EXPECT_EQ(title, "Just want you to know");
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(buttons, 1);
    EXPECT_TRUE(blankWhileShown);

    const QImage after = view.grab().toImage();
    EXPECT_NE(after.pixel(100, 100), base); // the grid's black

    bool again = false;
    AnswerNextModal(
        [&again](QWidget* modal) {
            again = true;
            modal->close();
        },
        300);
    view.update();
    QTest::keyClick(&view, Qt::Key_F8);
    QTest::qWait(400);
    EXPECT_FALSE(again);
    EXPECT_EQ(settings.pattern, Pattern::Grid);
}

} // namespace
