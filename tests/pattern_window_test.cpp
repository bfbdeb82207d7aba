#include "surfaces/pattern_window.h"
#include "tests/support/paint_counter.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// CTest runs this program on two offscreen screens (tests/two_screens.json): a
// 1280 x 1024 primary and an 800 x 600 one at two device pixels per point to its right.

namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);

// Lets posted closes and the deletions they cause run.
void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QScreen* ScreenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

// A plain window covering a screen in one colour, standing for whatever the desktop showed.
class Backdrop : public QWidget {
public:
    Backdrop(QScreen* screen, QColor colour) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    {
        QPalette palette;
        palette.setColor(QPalette::Window, colour);
        setPalette(palette);
        setAutoFillBackground(true);
        setScreen(screen);
        setGeometry(screen->geometry());
        show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(this));
    }
};

class FullScreenWndTest : public ::testing::Test {
protected:
    CFullScreenWnd* Open(QWidget* over = nullptr)
    {
        window_ = CFullScreenWnd::Open(settings_, over);
        if (!window_)
            return nullptr;
        QObject::connect(window_, &CFullScreenWnd::closed, [this] { ++closedCount_; });
        window_->installEventFilter(&paints_);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.data()));
        Settle();
        paints_.count = 0;
        return window_;
    }

    // What the window shows, as its paint draws it; this paint is not counted.
    QImage Shown()
    {
        const int paints = paints_.count;
        QImage image = window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        paints_.count = paints;
        return image;
    }

    void TearDown() override
    {
        delete window_.data();
        Settle();
    }

    DisplaySettings settings_;
    QPointer<CFullScreenWnd> window_;
    PaintCounter paints_;
    int closedCount_ = 0;
};

TEST_F(FullScreenWndTest, CoversTheWholePrimaryScreenAboveOtherWindowsWithoutAPointer)
{
    ASSERT_TRUE(Open());
    QScreen* primary = QGuiApplication::primaryScreen();
    EXPECT_EQ(window_->screen(), primary);
    EXPECT_EQ(window_->geometry(), primary->geometry());
    EXPECT_TRUE(window_->isVisible());
    EXPECT_TRUE(window_->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window_->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(window_->cursor().shape(), Qt::BlankCursor);
    EXPECT_EQ(window_->windowTitle(), QString());
    EXPECT_TRUE(window_->isActiveWindow());
    EXPECT_TRUE(window_->hasFocus());
}

TEST_F(FullScreenWndTest, OpensOnTheScreenOfTheWindowItCovers)
{
    QScreen* second = ScreenNamed("second");
    if (!second)
        GTEST_SKIP() << "needs the screens of two_screens.json (run through ctest)";
    Backdrop mainWindow(second, Qt::gray);
    ASSERT_TRUE(Open(&mainWindow));
    EXPECT_EQ(window_->screen(), second);
    EXPECT_EQ(window_->geometry(), second->geometry());
}

// A 1-unit pen is half a device pixel wide on an 800 x 600 screen at two device pixels per point:
// drawn at device resolution its lines are one pixel wide, drawn per point and scaled they would
// be two.
TEST_F(FullScreenWndTest, DrawsAtTheScreensDeviceResolution)
{
    QScreen* second = ScreenNamed("second");
    if (!second)
        GTEST_SKIP() << "needs the screens of two_screens.json (run through ctest)";
    Backdrop mainWindow(second, Qt::gray);
    settings_.pattern = Pattern::Grid;
    ASSERT_TRUE(Open(&mainWindow));
    const QImage shown = Shown();
    ASSERT_EQ(shown.size(), QSize(1600, 1200));
    const int row = 110 * 1200 / 2399; // between the horizontal lines at 20 and 200
    std::vector<int> lines;
    for (int x = 0; x < shown.width(); ++x) {
        if (shown.pixel(x, row) != kWhite)
            continue;
        lines.push_back(x);
        EXPECT_NE(shown.pixel(x + 1, row), kWhite) << "line at " << x << " is wider than one device pixel";
        ++x;
    }
    ASSERT_EQ(lines.size(), 18u); // x = 70, 250, ..., 3130
    for (int i = 0; i < 18; ++i)
        EXPECT_NEAR(lines[i], (70 + 180 * i) * 1600 / 3199, 1) << "line " << i;
}

// The grid circle's bounding box is 2180 by 2180 units. Stretched over a 1280 x 1024 screen it
// becomes an ellipse 2180 * 1280 / 3199 = 872 pixels wide and 2180 * 1024 / 2399 = 930 high.
TEST_F(FullScreenWndTest, StretchesTheCanvasOverTheScreenSoCirclesBecomeEllipses)
{
    if (QGuiApplication::primaryScreen()->size() != QSize(1280, 1024))
        GTEST_SKIP() << "needs the 1280 x 1024 primary screen of two_screens.json (run through ctest)";
    settings_.pattern = Pattern::GridCircle;
    ASSERT_TRUE(Open());
    const QImage shown = Shown();
    ASSERT_EQ(shown.size(), QSize(1280, 1024));

    // The outline crosses the centre row and column where the grid lines do not; 100 pixels off
    // that row the outline has moved on while a grid line has not.
    const int centreX = 1600 * 1280 / 3199, centreY = 1200 * 1024 / 2399;
    int left = -1, right = -1, top = -1, bottom = -1;
    for (int x = 0; x < shown.width(); ++x) {
        if (shown.pixel(x, centreY) == kWhite && shown.pixel(x, centreY - 100) != kWhite) {
            if (left < 0)
                left = x;
            right = x;
        }
    }
    for (int y = 0; y < shown.height(); ++y) {
        if (shown.pixel(centreX, y) == kWhite && shown.pixel(centreX - 100, y) != kWhite) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    EXPECT_NEAR(left, 510 * 1280 / 3199, 1);
    EXPECT_NEAR(right, 2690 * 1280 / 3199, 1);
    EXPECT_NEAR(top, 110 * 1024 / 2399, 1);
    EXPECT_NEAR(bottom, 2290 * 1024 / 2399, 1);
    EXPECT_NEAR(right - left, 872, 2);
    EXPECT_NEAR(bottom - top, 930, 2);
}

TEST_F(FullScreenWndTest, TableKeysChangeTheSettingsRepaintAndKeepTheWindowOpen)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::function<bool(const DisplaySettings&)> changed;
    };
    const Case cases[] = {
        {Qt::Key_F1, {}, [](auto& s) { return s.pattern == Pattern::Grid; }},
        {Qt::Key_F2, {}, [](auto& s) { return s.pattern == Pattern::GridCircle; }},
        {Qt::Key_F4, {}, [](auto& s) { return s.pattern == Pattern::Colorbar75; }},
        {Qt::Key_F8, {}, [](auto& s) { return s.pattern == Pattern::Saw; }},
        {Qt::Key_F9, {}, [](auto& s) { return s.pattern == Pattern::BwBar; }},
        {Qt::Key_F3, {}, [](auto& s) { return s.pattern == Pattern::Testcard; }},
        {Qt::Key_R, {}, [](auto& s) { return s.redMask == 0; }},
        {Qt::Key_G, Qt::ShiftModifier, [](auto& s) { return s.greenMask == 0; }},
        {Qt::Key_B, Qt::ControlModifier, [](auto& s) { return s.blueMask == 0; }},
        {Qt::Key_A, {}, [](auto& s) { return !s.textOn; }},
        {Qt::Key_T, {}, [](auto& s) { return s.textOn; }},
        {Qt::Key_L, {}, [](auto& s) { return s.thickLines; }},
        {Qt::Key_R, {}, [](auto& s) { return s.redMask == 255; }},
    };
    ASSERT_TRUE(Open());
    for (const Case& c : cases) {
        const std::string name = QKeySequence(c.key | c.modifiers).toString().toStdString();
        const int paintsBefore = paints_.count;
        // Sent as one event: pressing Shift or Ctrl itself would close the window, so a modifier
        // here is one already held when the window opened.
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
        QApplication::sendEvent(window_.data(), &press);
        EXPECT_TRUE(c.changed(settings_)) << name;
        Settle();
        ASSERT_TRUE(window_) << name << " closed the window";
        EXPECT_TRUE(window_->isVisible()) << name;
        EXPECT_GT(paints_.count, paintsBefore) << name << " did not repaint";
    }
    EXPECT_EQ(closedCount_, 0);
}

// Shortcuts of other windows, even application-wide ones, must not take the window's keys.
TEST_F(FullScreenWndTest, KeysBelongToTheWindowWhileOpenAndToTheMainWindowAfter)
{
    QWidget mainWindow;
    int triggered = 0;
    for (const char* key : {"F1", "R", "Esc"}) {
        auto* action = new QAction(&mainWindow);
        action->setShortcut(QKeySequence(key));
        action->setShortcutContext(Qt::ApplicationShortcut);
        QObject::connect(action, &QAction::triggered, [&triggered] { ++triggered; });
        mainWindow.addAction(action);
    }
    mainWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
    ASSERT_TRUE(Open(&mainWindow));
    QTest::keyClick(window_.data(), Qt::Key_F1);
    QTest::keyClick(window_.data(), Qt::Key_R);
    EXPECT_EQ(settings_.pattern, Pattern::Grid);
    EXPECT_EQ(settings_.redMask, 0);
    QTest::keyClick(window_.data(), Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(window_);
    EXPECT_EQ(triggered, 0);
    EXPECT_TRUE(mainWindow.isActiveWindow()) << "the keyboard did not go back to the main window";
}

TEST_F(FullScreenWndTest, EveryOtherKeyClosesTheWindowAfterItsHandler)
{
    const Qt::Key keys[] = {Qt::Key_F,    Qt::Key_Escape, Qt::Key_Space, Qt::Key_Return, Qt::Key_CapsLock, Qt::Key_5,
                            Qt::Key_Left, Qt::Key_Down,   Qt::Key_Tab,   Qt::Key_F11,    Qt::Key_X};
    for (Qt::Key key : keys) {
        const std::string name = QKeySequence(key).toString().toStdString();
        closedCount_ = 0;
        ASSERT_TRUE(Open()) << name;
        const DisplaySettings before = settings_;
        QTest::keyClick(window_.data(), key);
        EXPECT_TRUE(window_ && window_->isVisible()) << name << " closed inside its own handler";
        EXPECT_EQ(closedCount_, 0) << name;
        Settle();
        EXPECT_FALSE(window_) << name << " left the window open";
        EXPECT_EQ(closedCount_, 1) << name;
        EXPECT_EQ(settings_, before) << name;
    }
}

// A test with keys of its own takes them full screen: the window stays open and shows the change.
TEST_F(FullScreenWndTest, ATestsOwnKeysChangeItAndKeepTheWindowOpen)
{
    settings_ = DisplaySettings();
    settings_.pattern = Pattern::CustomColour;
    ASSERT_TRUE(Open());
    QTest::keyClick(window_.data(), Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(window_.data(), Qt::Key_Space);
    Settle();
    ASSERT_TRUE(window_) << "a key of the test closed the window";
    EXPECT_EQ(settings_.choices.customColour, RGB(144, 144, 144));
    EXPECT_TRUE(settings_.choices.colourInWindow);
    EXPECT_GT(paints_.count, 0);
    QTest::keyClick(window_.data(), Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(window_);
}

TEST_F(FullScreenWndTest, KeysThatNeitherActNorClose)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool lowColour;
    };
    const Case cases[] = {
        {Qt::Key_F8, {}, true}, // the Saw needs more colours; F8 is ignored, not a closing key
        {Qt::Key_R, Qt::AltModifier, false},
        {Qt::Key_F4, Qt::AltModifier, false},
        {Qt::Key_Escape, Qt::AltModifier, false},
        {Qt::Key_Alt, Qt::AltModifier, false},
        {Qt::Key_F10, {}, false},
        // A modifier alone, as the start of a shortcut, never closes full screen.
        {Qt::Key_Shift, Qt::ShiftModifier, false},
        {Qt::Key_Control, Qt::ControlModifier, false},
        {Qt::Key_Meta, Qt::MetaModifier, false},
    };
    for (const Case& c : cases) {
        const std::string name = QKeySequence(c.key | c.modifiers).toString().toStdString();
        settings_ = DisplaySettings();
        settings_.lowColour = c.lowColour;
        const DisplaySettings before = settings_;
        ASSERT_TRUE(Open()) << name;
        QTest::keyClick(window_.data(), c.key, c.modifiers);
        Settle();
        EXPECT_EQ(settings_, before) << name;
        ASSERT_TRUE(window_) << name << " closed the window";
        EXPECT_EQ(paints_.count, 0) << name << " repainted";
        delete window_.data();
        Settle();
    }
}

TEST_F(FullScreenWndTest, ALeftPressClosesAfterItsHandlerARightClickDoesNothing)
{
    ASSERT_TRUE(Open());
    QTest::mouseClick(window_.data(), Qt::RightButton, {}, QPoint(100, 100));
    Settle();
    ASSERT_TRUE(window_);
    EXPECT_TRUE(window_->isVisible());

    QTest::mousePress(window_.data(), Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_TRUE(window_ && window_->isVisible()) << "closed inside the press handler";
    QTest::mouseRelease(window_.data(), Qt::LeftButton, {}, QPoint(100, 100));
    Settle();
    EXPECT_FALSE(window_);
    EXPECT_EQ(closedCount_, 1);
}

TEST_F(FullScreenWndTest, ADoubleClickEventClosesTheWindowToo)
{
    ASSERT_TRUE(Open());
    QTest::mouseDClick(window_.data(), Qt::LeftButton, {}, QPoint(100, 100));
    Settle();
    EXPECT_FALSE(window_);
    EXPECT_EQ(closedCount_, 1);
}

// The first press of a double click closes the window; the second click then lands on the window
// below, where Qt still makes a double click of it. It must not reach that window: the view would
// open full screen again.
TEST_F(FullScreenWndTest, TheRestOfADoubleClickThatClosedTheWindowGoesNowhere)
{
    class View : public QWidget {
    public:
        int presses = 0, doubleClicks = 0;

    protected:
        void mousePressEvent(QMouseEvent*) override { ++presses; }
        void mouseDoubleClickEvent(QMouseEvent*) override { ++doubleClicks; }
    } view;
    view.setGeometry(100, 100, 400, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(Open(&view));

    // Mouse events as the window system reports them, time stamps in milliseconds.
    const QPointF point(300, 250);
    const auto send = [&point](QWidget* to, QEvent::Type type, int time) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        qt_handleMouseEvent(to->windowHandle(), to->mapFromGlobal(point), point, held, Qt::LeftButton, type, {}, time);
    };
    const int start = QTest::lastMouseTimestamp + 10000;
    send(window_, QEvent::MouseButtonPress, start);
    send(window_, QEvent::MouseButtonRelease, start + 60);
    Settle();
    ASSERT_FALSE(window_);
    send(&view, QEvent::MouseButtonPress, start + 150);
    send(&view, QEvent::MouseButtonRelease, start + 210);
    Settle();
    EXPECT_EQ(view.presses, 0);
    EXPECT_EQ(view.doubleClicks, 0);

    // The next click is the view's again.
    send(&view, QEvent::MouseButtonPress, start + 2000);
    send(&view, QEvent::MouseButtonRelease, start + 2060);
    EXPECT_EQ(view.presses, 1);
    QTest::lastMouseTimestamp = start + 10000;
}

// A click elsewhere soon after the closing one is a click of its own.
TEST_F(FullScreenWndTest, AClickAwayFromTheClosingOneIsNotSwallowed)
{
    class View : public QWidget {
    public:
        int presses = 0;

    protected:
        void mousePressEvent(QMouseEvent*) override { ++presses; }
    } view;
    view.setGeometry(100, 100, 400, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(Open(&view));
    const auto send = [](QWidget* to, QPointF point, QEvent::Type type, int time) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        qt_handleMouseEvent(to->windowHandle(), to->mapFromGlobal(point), point, held, Qt::LeftButton, type, {}, time);
    };
    const int start = QTest::lastMouseTimestamp + 10000;
    send(window_, QPointF(300, 250), QEvent::MouseButtonPress, start);
    send(window_, QPointF(300, 250), QEvent::MouseButtonRelease, start + 60);
    Settle();
    send(&view, QPointF(400, 250), QEvent::MouseButtonPress, start + 150);
    send(&view, QPointF(400, 250), QEvent::MouseButtonRelease, start + 210);
    EXPECT_EQ(view.presses, 1);
    QTest::lastMouseTimestamp = start + 10000;
}

TEST_F(FullScreenWndTest, OpeningAndClosingManyTimesLeavesNoWindowBehind)
{
    const qsizetype before = QApplication::topLevelWidgets().size();
    int closed = 0;
    for (int i = 0; i < 25; ++i) {
        QPointer<CFullScreenWnd> window = CFullScreenWnd::Open(settings_, nullptr);
        ASSERT_TRUE(window);
        QObject::connect(window, &CFullScreenWnd::closed, [&closed] { ++closed; });
        if (i % 2)
            QTest::keyClick(window.data(), Qt::Key_Escape);
        else
            QTest::mouseClick(window.data(), Qt::LeftButton);
        // a second closing key before the posted close runs must not close or signal twice
        QTest::keyClick(window.data(), Qt::Key_Space);
        Settle();
        EXPECT_FALSE(window);
        EXPECT_EQ(closed, i + 1);
    }
    EXPECT_EQ(QApplication::topLevelWidgets().size(), before);
}

TEST_F(FullScreenWndTest, EachOpeningMakesANewIndependentWindow)
{
    ASSERT_TRUE(Open());
    QPointer<CFullScreenWnd> first = window_;
    QPointer<CFullScreenWnd> second = CFullScreenWnd::Open(settings_, nullptr);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    QTest::keyClick(second.data(), Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(second);
    EXPECT_TRUE(first);
}

TEST_F(FullScreenWndTest, WithoutAPatternTheWindowShowsWhatTheScreenShowed)
{
    Backdrop desktop(QGuiApplication::primaryScreen(), Qt::red);
    settings_.pattern = 8;
    ASSERT_TRUE(Open());
    QImage shown = Shown();
    EXPECT_EQ(shown.pixel(0, 0), kRed);
    EXPECT_EQ(shown.pixel(shown.width() / 2, shown.height() / 2), kRed);
    EXPECT_EQ(shown.pixel(shown.width() - 1, shown.height() - 1), kRed);

    // A change repaints, and with no pattern to draw the screen's picture stays.
    settings_.pattern = 12;
    QTest::keyClick(window_.data(), Qt::Key_R);
    Settle();
    EXPECT_EQ(paints_.count, 1);
    shown = Shown();
    EXPECT_EQ(shown.pixel(shown.width() / 2, shown.height() / 2), kRed);
}

TEST_F(FullScreenWndTest, WhatAPatternLeavesUndrawnKeepsWhatTheWindowShowed)
{
    settings_.pattern = Pattern::Grid;
    ASSERT_TRUE(Open());
    const QImage grid = Shown();
    EXPECT_EQ(grid.pixel(0, 0), kBlack);

    settings_.pattern = 8;
    window_->update();
    Settle();
    EXPECT_EQ(paints_.count, 1);
    EXPECT_EQ(Shown(), grid);
}

// Resized with no pattern to draw, the window keeps what it showed, pixel for pixel also at two
// device pixels per point.
TEST_F(FullScreenWndTest, AResizedWindowKeepsWhatItShowedPixelForPixel)
{
    QScreen* second = ScreenNamed("second");
    if (!second)
        GTEST_SKIP() << "needs the screens of two_screens.json (run through ctest)";
    Backdrop mainWindow(second, Qt::gray);
    settings_.pattern = Pattern::Grid;
    ASSERT_TRUE(Open(&mainWindow));
    const QImage grid = Shown();
    settings_.pattern = 8;
    window_->resize(700, 500);
    Settle();
    const QImage shown = Shown();
    ASSERT_EQ(shown.size(), QSize(1400, 1000));
    EXPECT_EQ(shown, grid.copy(0, 0, 1400, 1000));
}

} // namespace
