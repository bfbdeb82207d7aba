/*
 * Tests the pixel exerciser from the inside out: first the pure functions that place the square
 * and the readout, then the window driven by real key and mouse events, and last its menu command
 * and remembered square. A window opens in the Warning stage, Y takes it to Flashing, and it
 * deletes itself when it ends. The Exerciser fixture follows that life through a QPointer that
 * turns null and through the arguments of the finished signal. Tests therefore wait for the
 * pointer to clear before they check what the window reported or saved.
 */
#include "app/command_table.h"
#include "app/main_frame.h"
#include "app/settings/preferences.h"
#include "surfaces/exerciser/exerciser_square.h"
#include "surfaces/exerciser/pixel_exerciser_window.h"
#include "tests/support/answer_modal.h"
#include "tests/support/test_config.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

// CTest runs this program on two offscreen screens (tests/two_screens.json): a
// 1280 x 1024 primary and an 800 x 600 one at two device pixels per point, with a configuration
// directory of its own.

namespace {

using namespace ExerciserSquare;

// The same size as the primary screen, so the numbers worked out for the pure functions hold for
// the window tests too.
const QSize kScreen(1280, 1024);

TEST(ExerciserSquareGeometry, MovesAndResizesStayWholeOnTheScreen)
{
    // The calls run while the table is being built; the loop below only compares results. Clamping
    // keeps the whole square on the screen, so a 64-pixel square has its left edge at 1280 - 64 =
    // 1216 at most. A resize moves the top left by half the change: 64 to 72 takes 608 to 604, and
    // in a corner the resulting -4 is clamped to 0.
    struct Case {
        const char* what;
        QRect got;
        QRect expected;
    };
    const QRect middle(608, 480, 64, 64);
    const Case cases[] = {
        {"first time: 64 x 64, top left at ((W - 64) / 2, (H - 64) / 2)", Start(std::nullopt, kScreen), middle},
        {"odd screen sizes divide down", Start(std::nullopt, QSize(801, 601)), QRect(368, 268, 64, 64)},
        {"where it was left", Start(QRect(10, 20, 128, 128), kScreen), QRect(10, 20, 128, 128)},
        {"left off a larger screen: pulled back", Start(QRect(1900, 1000, 64, 64), kScreen), QRect(1216, 960, 64, 64)},
        {"a size no key could make is not taken", Start(QRect(10, 20, 7, 7), kScreen), middle},
        {"one pixel right", Moved(middle, {1, 0}, kScreen), QRect(609, 480, 64, 64)},
        {"held at the left edge", Moved(QRect(5, 480, 64, 64), {-10, 0}, kScreen), QRect(0, 480, 64, 64)},
        {"held at the bottom edge", Moved(QRect(5, 950, 64, 64), {0, 100}, kScreen), QRect(5, 960, 64, 64)},
        {"grows by 8 around its centre", Resized(middle, 1, kScreen), QRect(604, 476, 72, 72)},
        {"shrinks by 8 around its centre", Resized(middle, -1, kScreen), QRect(612, 484, 56, 56)},
        {"never below 8", Resized(QRect(100, 100, 8, 8), -1, kScreen), QRect(100, 100, 8, 8)},
        {"never above 512", Resized(QRect(100, 100, 512, 512), 1, kScreen), QRect(100, 100, 512, 512)},
        {"grown in a corner, it stays on the screen", Resized(QRect(0, 0, 64, 64), 1, kScreen), QRect(0, 0, 72, 72)},
        {"a click puts its top left at (x - size / 2, y - size / 2)", CentredOn(middle, {100, 200}, kScreen),
         QRect(68, 168, 64, 64)},
        {"a click at the edge: clamped", CentredOn(middle, {1279, 0}, kScreen), QRect(1216, 0, 64, 64)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(ExerciserSquareGeometry, TheReadoutGoesToTheCornerFarthestFromTheSquare)
{
    const QSize box(300, 60);
    const int margin = 16;
    struct Case {
        QRect square;
        QPoint readoutTopLeft;
    };
    // The centred square is equally far from all four corners, which is why the first row is a
    // tie. For a square at the top left, the 300 x 60 box goes to the bottom right, at (964, 948)
    // inside the margin.
    const Case cases[] = {
        {QRect(608, 480, 64, 64), {16, 16}}, // a tie: top left
        {QRect(0, 0, 64, 64), {1280 - 16 - 300, 1024 - 16 - 60}},
        {QRect(1200, 0, 64, 64), {16, 1024 - 16 - 60}},
        {QRect(0, 900, 64, 64), {1280 - 16 - 300, 16}},
        {QRect(1000, 900, 64, 64), {16, 16}},
    };
    for (const Case& c : cases) {
        const QRect place = ReadoutPlace(c.square, box, kScreen, margin);
        EXPECT_EQ(place.topLeft(), c.readoutTopLeft) << c.square.x() << "," << c.square.y();
        EXPECT_EQ(place.size(), box);
    }
    // A box larger than the limit is cut down to it in both directions.
    EXPECT_EQ(ReadoutPlace(QRect(0, 0, 8, 8), QSize(900, 400), kScreen, 0).size(), kReadoutLimit);
}

// processEvents does not carry out deleteLater by itself, so deferred deletions are sent
// explicitly. Further rounds pick up events that an earlier round posted.
void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Returns null when no screen has that name, so callers check before they use it.
QScreen* ScreenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

// Black is left out although the square shows it in turn, because it is also the background and
// would tell nothing.
const std::set<QRgb> kFlashColours = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)};

class Exerciser : public ::testing::Test {
protected:
    // A failure here is fatal, so the test body does not run on a configuration left by another
    // test.
    void SetUp() override { ASSERT_TRUE(WipeTestConfig()); }
    void TearDown() override
    {
        // Null when the window has already closed itself, and then the delete does nothing. After
        // a test that stopped half way, this is what removes the window, while the members its
        // finished handler writes to still exist.
        delete window.data();
        Settle();
    }

    // Opens a window, records its finished signal and returns once it is exposed, so that keys and
    // grabs act on a window that is really shown. The count is not reset here; a test that opens
    // several windows must clear it itself.
    void Open(QScreen* screen, PixelExerciserWindow::Options options = {})
    {
        window = PixelExerciserWindow::Open(screen, options);
        ASSERT_TRUE(window);
        QObject::connect(window.data(), &PixelExerciserWindow::finished, [this](QRect square, bool flashed) {
            ++finishedCount;
            lastSquare = square;
            lastFlashed = flashed;
        });
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
    }

    // RGB32 makes every pixel opaque, so values compare directly with qRgb.
    QImage Shown() const { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Turns null when the window is destroyed, which is how the tests see that it has closed.
    QPointer<PixelExerciserWindow> window;
    int finishedCount = 0;
    QRect lastSquare;
    bool lastFlashed = false;
};

TEST_F(Exerciser, TheWarningAloneNeverFlashesAndAnyOtherKeyEndsIt)
{
    // Each way of leaving gets a window of its own, since the one before it is gone by then.
    for (const auto& end : std::vector<std::function<void(QWidget*)>>{
             [](QWidget* w) { QTest::keyClick(w, Qt::Key_N); },
             [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); },
             [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); },
         }) {
        finishedCount = 0;
        Open(QGuiApplication::primaryScreen());
        EXPECT_EQ(window->CurrentStage(), PixelExerciserWindow::Stage::Warning);
        // Leaves time for a flash to show up if one had been started without Y.
        QTest::qWait(100);
        const QImage shown = Shown();
        // Samples every fourth pixel both ways, 320 x 256 points on this screen. White is excused
        // by the condition, so only pure red, green or blue fails.
        for (int y = 0; y < shown.height(); y += 4)
            for (int x = 0; x < shown.width(); x += 4)
                ASSERT_FALSE(kFlashColours.count(shown.pixel(x, y)) && shown.pixel(x, y) != qRgb(255, 255, 255))
                    << "a colour at " << x << "," << y;
        EXPECT_EQ(shown.pixel(0, 0), qRgb(0, 0, 0));
        // a modifier alone is not yet a key
        QTest::keyClick(window.data(), Qt::Key_Shift);
        EXPECT_EQ(window->CurrentStage(), PixelExerciserWindow::Stage::Warning);
        end(window.data());
        EXPECT_TRUE(WaitFor([this] { return window.isNull(); }));
        EXPECT_EQ(finishedCount, 1);
        EXPECT_FALSE(lastFlashed);
    }
}

TEST_F(Exerciser, YStartsOneColourPerFrameInTheSquareAndTheRestStaysBlack)
{
    Open(QGuiApplication::primaryScreen());
    QTest::keyClick(window.data(), Qt::Key_Y);
    ASSERT_EQ(window->CurrentStage(), PixelExerciserWindow::Stage::Flashing);
    EXPECT_EQ(window->Square(), QRect(608, 480, 64, 64));

    // the colours follow one another in order, frame after frame
    std::vector<int> seen{window->Colour()};
    // Seven entries are six changes, more than one round of the five colours, so the wrap from 4
    // back to 0 is always included. Only changes are recorded; a colour missed between two looks
    // would appear as a step of two and fail the check below.
    EXPECT_TRUE(WaitFor([&] {
        if (window->Colour() != seen.back())
            seen.push_back(window->Colour());
        return seen.size() >= 7;
    }));
    for (std::size_t i = 1; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], (seen[i - 1] + 1) % 5) << i;

    const QImage shown = Shown();
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255), qRgb(0, 0, 0)};
    const QRect square = window->Square();
    const QRect readout = window->Readout();
    ASSERT_FALSE(readout.isEmpty());
    EXPECT_LE(readout.width(), 480);
    EXPECT_LE(readout.height(), 160);
    EXPECT_FALSE(readout.intersects(square));
    EXPECT_EQ(readout.topLeft(), QPoint(16, 16)); // centred square: the tie goes to the top left
    // The grab can fall on any colour of the cycle, black included, so the test asks only that it
    // is one of the five and that opposite corners of the square share it.
    const QRgb inSquare = shown.pixel(square.center());
    EXPECT_TRUE(std::find(std::begin(colours), std::end(colours), inSquare) != std::end(colours));
    EXPECT_EQ(shown.pixel(square.topLeft()), inSquare);
    EXPECT_EQ(shown.pixel(square.bottomRight()), inSquare);
    // QRect's right() is the last column inside, so right() + 1 is the first outside: the centred
    // square covers 608 to 671, and the probes beside it are at 607 and 672.
    for (const QPoint away : {QPoint(square.left() - 1, square.top()), QPoint(square.right() + 1, square.bottom()),
                              QPoint(1279, 1023), QPoint(640, 0), QPoint(0, 1023)})
        EXPECT_EQ(shown.pixel(away), qRgb(0, 0, 0)) << away.x() << "," << away.y();
}

TEST_F(Exerciser, KeysMoveAndResizeTheSquareInDevicePixelsClampedToTheScreen)
{
    Open(QGuiApplication::primaryScreen());
    QTest::keyClick(window.data(), Qt::Key_Y);
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QRect expected;
    };
    // Each row starts from the square the row before left. An arrow moves by 1, with Shift by 10
    // and with Control by 100; plus, equals and minus change the size by 8 and shift the top left
    // by 4, as in 509 to 505 when 64 grows to 72.
    const Step steps[] = {
        {Qt::Key_Right, Qt::NoModifier, QRect(609, 480, 64, 64)},
        {Qt::Key_Down, Qt::ShiftModifier, QRect(609, 490, 64, 64)},
        {Qt::Key_Left, Qt::ControlModifier, QRect(509, 490, 64, 64)},
        {Qt::Key_Up, Qt::NoModifier, QRect(509, 489, 64, 64)},
        {Qt::Key_Plus, Qt::NoModifier, QRect(505, 485, 72, 72)},
        {Qt::Key_Equal, Qt::NoModifier, QRect(501, 481, 80, 80)},
        {Qt::Key_Plus, Qt::KeypadModifier, QRect(497, 477, 88, 88)},
        {Qt::Key_Minus, Qt::NoModifier, QRect(501, 481, 80, 80)},
        {Qt::Key_Minus, Qt::KeypadModifier, QRect(505, 485, 72, 72)},
        {Qt::Key_A, Qt::NoModifier, QRect(505, 485, 72, 72)}, // other keys do nothing
        {Qt::Key_F1, Qt::NoModifier, QRect(505, 485, 72, 72)},
        {Qt::Key_Space, Qt::NoModifier, QRect(505, 485, 72, 72)},
    };
    for (const Step& step : steps) {
        QTest::keyClick(window.data(), step.key, step.modifiers);
        EXPECT_EQ(window->Square(), step.expected) << QKeySequence(step.key).toString().toStdString();
    }
    // Twenty steps of 100 go far past the edge from 505, and the square stops at 1280 - 72 = 1208.
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(window.data(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(window->Square(), QRect(1208, 485, 72, 72));
    EXPECT_EQ(window->CurrentStage(), PixelExerciserWindow::Stage::Flashing);

    // From 485, five steps already reach the top; the rest must leave it at 0.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(window.data(), Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(window->Square(), QRect(1208, 0, 72, 72));
    // the readout moves out of the square's way: now in the bottom left corner
    EXPECT_EQ(window->Readout().left(), 16);
    EXPECT_GT(window->Readout().top(), 512);

    QTest::keyClick(window.data(), Qt::Key_Escape);
    EXPECT_TRUE(WaitFor([this] { return window.isNull(); }));
    EXPECT_EQ(finishedCount, 1);
    EXPECT_TRUE(lastFlashed);
    // The signal hands over the square as it last stood, after both clamped runs.
    EXPECT_EQ(lastSquare, QRect(1208, 0, 72, 72));
}

TEST_F(Exerciser, ItsMinutesUpItEndsByItselfButNotBeforeYStartsIt)
{
    // The second option limits the running time. With zero minutes the window would be gone after
    // the 50 ms wait if the time counted from opening; it counts from Y.
    Open(QGuiApplication::primaryScreen(), {std::nullopt, std::chrono::minutes(0)});
    QTest::qWait(50);
    EXPECT_EQ(window->CurrentStage(), PixelExerciserWindow::Stage::Warning);
    QTest::keyClick(window.data(), Qt::Key_Y);
    EXPECT_TRUE(WaitFor([this] { return window.isNull(); }));
    EXPECT_EQ(finishedCount, 1);
    EXPECT_TRUE(lastFlashed);
}

TEST_F(Exerciser, AClickCentresTheSquareOnTheClickedDevicePixel)
{
    QScreen* second = ScreenNamed("second"); // two device pixels per point
    ASSERT_TRUE(second);
    Open(second, {QRect(0, 0, 64, 64), std::nullopt});
    QTest::keyClick(window.data(), Qt::Key_Y);
    EXPECT_EQ(window->Square(), QRect(0, 0, 64, 64));
    // Mouse positions are in points, the square in device pixels. At a ratio of 2, (100, 150)
    // becomes (200, 300), and half of 64 off each gives (168, 268).
    QTest::mouseClick(window.data(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 150));
    EXPECT_EQ(window->Square(), QRect(200 - 32, 300 - 32, 64, 64));
    // Only the left button moves the square, so it stays where the last click put it.
    QTest::mouseClick(window.data(), Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(window->Square(), QRect(168, 268, 64, 64));
    // The last point is device pixel (1598, 1198). Centring would put the top left at (1566,
    // 1166), which is clamped to (1536, 1136) on the 1600 x 1200 pixels.
    QTest::mouseClick(window.data(), Qt::LeftButton, Qt::NoModifier, QPoint(799, 599));
    EXPECT_EQ(window->Square(), QRect(1600 - 64, 1200 - 64, 64, 64));
    EXPECT_EQ(window->CurrentStage(), PixelExerciserWindow::Stage::Flashing);
}

TEST_F(Exerciser, TheTestsMenuOpensItAfterTheCheckupAndRemembersWhereTheSquareWasLeft)
{
    DisplaySettings settings;
    std::unique_ptr<CMainFrame> frame = CMainFrame::Create(settings, 768);
    ASSERT_TRUE(frame);
    QMenu* tests = nullptr;
    for (QAction* action : frame->menuBar()->actions())
        if (action->text() == "&Tests")
            tests = action->menu();
    ASSERT_TRUE(tests);
    const QList<QAction*> items = tests->actions();
    // indexOf gives -1 for a missing action, so both bounds are asserted before the item after it
    // is read.
    const auto checkup = items.indexOf(frame->Action(ID_TESTS_CHECKUP));
    ASSERT_GE(checkup, 0);
    ASSERT_LT(checkup + 1, items.size());
    EXPECT_EQ(items[checkup + 1], frame->Action(ID_TESTS_EXERCISER));
    EXPECT_EQ(items[checkup + 1]->text(), "&Pixel exerciser...");

    const DisplaySettings before = settings;
    frame->Action(ID_TESTS_EXERCISER)->trigger();
    // Taken from the frame and not through Open, so finished is not recorded here and the saved
    // square is checked instead. The trigger has already opened a window; the count below shows
    // that this call did not add a second.
    window = frame->OnTestsExerciser(); // the one running, brought forward
    ASSERT_TRUE(window);
    const QWidgetList windows = QApplication::topLevelWidgets();
    EXPECT_EQ(std::count_if(windows.begin(), windows.end(),
                            [](QWidget* w) { return qobject_cast<PixelExerciserWindow*>(w) != nullptr; }),
              1);
    QTest::keyClick(window.data(), Qt::Key_Y);
    // Ten pixels left of the centred start, 608 to 598, so the saved square differs from the
    // default and a later start there proves that it was remembered.
    QTest::keyClick(window.data(), Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(window.data(), Qt::Key_Escape);
    EXPECT_TRUE(WaitFor([this] { return window.isNull(); }));
    EXPECT_EQ(LoadExerciserSquare(), QRect(598, 480, 64, 64));
    EXPECT_TRUE(settings == before) << "nothing of it goes into the settings";

    // next time it starts there; leaving at the warning keeps what was remembered
    window = frame->OnTestsExerciser();
    ASSERT_TRUE(window);
    QTest::keyClick(window.data(), Qt::Key_Y);
    EXPECT_EQ(window->Square(), QRect(598, 480, 64, 64));
    QTest::keyClick(window.data(), Qt::Key_Escape);
    EXPECT_TRUE(WaitFor([this] { return window.isNull(); }));
    window = frame->OnTestsExerciser();
    QTest::keyClick(window.data(), Qt::Key_N);
    EXPECT_TRUE(WaitFor([this] { return window.isNull(); }));
    EXPECT_EQ(LoadExerciserSquare(), QRect(598, 480, 64, 64));
}

} // namespace
