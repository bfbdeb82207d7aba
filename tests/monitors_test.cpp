/*
 * Checks what the program says about monitors and how full screen behaves on one or several of
 * them. The plain tests give hand-made monitor records, a stored EDID or a transform matrix to the
 * text and scaling functions. The fixture's tests swap the offscreen platform's screens at run
 * time through SetScreens and watch the monitor list, the menu, the remembered choice and the open
 * windows follow. Some of this arrives through posted events and deferred deletion, so they call
 * Settle() or WaitFor before looking, and keep a QPointer to a window that may delete itself.
 */
#include "app/list_screens.h"
#include "app/main_frame.h"
#include "app/settings/preferences.h"
#include "surfaces/calvorin_view.h"
#include "surfaces/device_size.h"
#include "surfaces/monitors/monitor_choice.h"
#include "surfaces/monitors/monitor_list.h"
#include "surfaces/monitors/x11_output_scaling.h"
#include "surfaces/pattern_paint.h"
#include "surfaces/pattern_window.h"
#include "tests/support/answer_modal.h"
#include "tests/support/paint_counter.h"
#include "tests/support/test_config.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTest>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

// CTest runs this program on three offscreen screens (tests/three_screens.json) with
// XDG_CONFIG_HOME pointing at a directory of its own.

namespace {

// Fills in what the text tests vary and leaves the rest, such as serial, pixel ratio and native
// mode, at its defaults. A scaling of nullopt means that it is not known.
MonitorInfo Monitor(QString name, QString manufacturer, QString model, QSize size, qreal hz,
                    std::optional<OutputScaling> scaling)
{
    MonitorInfo monitor;
    monitor.name = std::move(name);
    monitor.manufacturer = std::move(manufacturer);
    monitor.model = std::move(model);
    monitor.deviceSize = size;
    monitor.refreshRate = hz;
    monitor.scaling = scaling;
    return monitor;
}

// First whether pixels go through one to one, then the factor.
constexpr OutputScaling kOneToOne{true, 1.0};
constexpr OutputScaling kScaled15{false, 1.5};

TEST(MonitorTexts, MenuItemsNameTheMonitorAndSayWhenItIsScaled)
{
    struct Case {
        MonitorInfo monitor;
        QString expected;
    };
    // An identity without maker and model loses its dash too. Rates are rounded to whole numbers,
    // 59.94 to 60 and 74.6 to 75. "scaled" appears when scaling is known and not 1:1, so the last
    // row, where it is unknown, has no such ending.
    const Case cases[] = {
        {Monitor("DP-1", "Maker", "View 27", {3840, 2160}, 59.94, kOneToOne),
         QString::fromUtf8("DP-1 — Maker View 27 — 3840 × 2160, 60 Hz")},
        {Monitor("HEADLESS-2", "", "", {1600, 1000}, 60, kOneToOne),
         QString::fromUtf8("HEADLESS-2 — 1600 × 1000, 60 Hz")},
        {Monitor("HDMI-A-1", "", "Only Model", {1920, 1080}, 74.6, kScaled15),
         QString::fromUtf8("HDMI-A-1 — Only Model — 1920 × 1080, 75 Hz, scaled")},
        // an ampersand of the monitor's own must not become a mnemonic
        {Monitor("DP-2", "A&B", "", {1280, 1024}, 60, std::nullopt),
         QString::fromUtf8("DP-2 — A&&B — 1280 × 1024, 60 Hz")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MonitorMenuText(c.monitor), c.expected) << c.expected.toStdString();
}

// Qt's texts for a monitor give way to its EDID's, which carry no trailing "-"; the panel's size
// decides whether the monitor runs at its native mode, either way round.
TEST(MonitorTexts, TheEdidGivesTheIdentityAndTheNativeMode)
{
    // Needs CALVORIN_SOURCE_DIR in the environment; without it the path is wrong and the assertion
    // below ends the test.
    QFile file(qEnvironmentVariable("CALVORIN_SOURCE_DIR") + "/tests/edid/corpus/apple-xdr-6k");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The second argument is a path that does not exist, so no maker's name can be looked up and
    // the three-letter PNP id stands in for it.
    const EdidResult read =
        ReadEdid({reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())},
                 "/nonexistent");
    ASSERT_TRUE(read.info);
    // What Qt made of the EDID's texts, with its trailing dashes, gives way to the EDID's own.
    MonitorInfo monitor = Monitor("DP-1", "Maker-", "Model-", {1920, 1080}, 60, kOneToOne);
    monitor.serial = "12345-";
    TakeEdid(monitor, *read.info);
    ASSERT_FALSE(read.info->displayName.empty());
    EXPECT_EQ(monitor.manufacturer, QString::fromStdString(read.info->pnpId)) << "no PNP list was given";
    EXPECT_EQ(monitor.model, QString::fromStdString(read.info->displayName));
    EXPECT_EQ(monitor.serial, "621612546");
    // An EDID comes in blocks of 128 bytes, and this one has five: 5 * 128 = 640.
    EXPECT_EQ(monitor.edid.size(), 640u);
    EXPECT_EQ(monitor.nativeMode, QSize(6016, 3384));
    // The record still has the mode 1920 x 1080 while the panel is 6016 x 3384.
    EXPECT_EQ(AtNativeMode(monitor), false);
    EXPECT_TRUE(MonitorListLine(monitor).endsWith("\t6016x3384"));
    // Width and height swapped, as on a monitor turned upright, must still count as the native
    // mode.
    monitor.deviceSize = {3384, 6016};
    EXPECT_EQ(AtNativeMode(monitor), true);
}

TEST(MonitorTexts, ListLinesHaveTenTabSeparatedFields)
{
    MonitorInfo monitor = Monitor("HEADLESS-3", "Maker", "Model", {1280, 800}, 59.951, kScaled15);
    monitor.devicePixelRatio = 1.5;
    // The fields are name, size, refresh rate with one decimal, pixel ratio, scaling, maker,
    // model, serial, bits per channel and native mode. 59.951 becomes 60.0. The missing serial
    // leaves two tabs in a row, so the fields after it keep their places.
    EXPECT_EQ(MonitorListLine(monitor), "HEADLESS-3\t1280x800\t60.0\t1.5\tscaled\tMaker\tModel\t\t8\tunknown");
    monitor.serial = "SN1";
    monitor.scaling = kOneToOne;
    monitor.devicePixelRatio = 2;
    monitor.refreshRate = 144;
    monitor.bitsPerChannel = 10;
    monitor.nativeMode = QSize(2560, 1600);
    EXPECT_EQ(MonitorListLine(monitor), "HEADLESS-3\t1280x800\t144.0\t2\t1:1\tMaker\tModel\tSN1\t10\t2560x1600");
    monitor.scaling.reset();
    // Field 4, counted from zero, is the scaling; it stays in the line as a word even when nothing
    // is known.
    EXPECT_EQ(MonitorListLine(monitor).split('\t').at(4), "unknown");
}

TEST(MonitorTexts, ControlCharactersFromTheMonitorBecomeSpaces)
{
    // A control character becomes one space and runs are not merged: DEL and U+0085 next to each
    // other leave two spaces before the last letter, which is kept.
    EXPECT_EQ(ShownMonitorText(QString::fromUtf8("Bad\tName\x1b[31m\nX\x7f\u0085Ü")),
              QString::fromUtf8("Bad Name [31m X  Ü"));
}

TEST(MonitorTexts, ScalingIsShownWithTheShortestFactor)
{
    EXPECT_EQ(ScalingLabel(kOneToOne), "1:1");
    EXPECT_EQ(ScalingLabel(kScaled15), QString::fromUtf8("Scaled ×1.5"));
    EXPECT_EQ(ScalingLabel(OutputScaling{false, 2.0}), QString::fromUtf8("Scaled ×2"));
    EXPECT_EQ(ScalingLabel(OutputScaling{false, 1.25}), QString::fromUtf8("Scaled ×1.25"));
    EXPECT_EQ(ScalingLabel(std::nullopt), "Scaling unknown");
}

TEST(X11Scaling, OnlyTheIdentityTransformIsOneToOne)
{
    // X11 transforms hold 16.16 fixed-point numbers, so 1.0 is 65536 and 1.5 is 98304. The nine
    // values are the 3 x 3 matrix row by row.
    constexpr std::int32_t one = 1 << 16;
    struct Case {
        std::array<std::int32_t, 9> matrix;
        bool oneToOne;
        double factor;
    };
    // The factor is the diagonal divided by the bottom-right element, so 3 over 2 gives 1.5 in the
    // fourth row. With a zero there the division has no meaning, and the factor is given as 1.0
    // while oneToOne stays false.
    const Case cases[] = {
        {{one, 0, 0, 0, one, 0, 0, 0, one}, true, 1.0},
        {{one * 3 / 2, 0, 0, 0, one * 3 / 2, 0, 0, 0, one}, false, 1.5}, // xrandr --scale 1.5x1.5
        {{one / 2, 0, 0, 0, one / 2, 0, 0, 0, one}, false, 0.5},
        {{3 * one, 0, 0, 0, 3 * one, 0, 0, 0, 2 * one}, false, 1.5}, // the same, written projectively
        {{one, 0, 0, 0, one, 0, 0, 0, 0}, false, 1.0},               // degenerate, but never 1:1
    };
    for (const Case& c : cases) {
        const OutputScaling scaling = ScalingFromCrtcTransform(c.matrix);
        EXPECT_EQ(scaling.oneToOne, c.oneToOne) << c.matrix[0];
        EXPECT_DOUBLE_EQ(scaling.factor, c.factor) << c.matrix[0];
    }
}

// The offscreen platform's screens can be changed while the program runs, as monitors are
// plugged in and out.
void SetScreens(const QJsonArray& screens)
{
    // Replaces the whole configuration: a screen left out of the array is unplugged, so a caller
    // starts from StartingScreens() and edits that.
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    using SetConfiguration = void (*)(const QJsonObject&, QPlatformNativeInterface*);
    // The platform plugin hands out the function as an untyped pointer, so the signature above
    // must match the plugin's own. Another platform may not know the name, and the check for null
    // catches that.
    auto set = reinterpret_cast<SetConfiguration>(native->nativeResourceForIntegration("setConfiguration"));
    ASSERT_TRUE(set);
    set(QJsonObject{{"synchronousWindowSystemEvents", false}, {"windowFrameMargins", false}, {"screens", screens}},
        native);
}

QJsonArray StartingScreens()
{
    // Reads the file afresh, so a test can edit the array it gets. Index 0 is DP-1, 1 is HDMI-A-1
    // and 2 is HEADLESS-3, which the tests rely on when they remove one.
    QFile file(qEnvironmentVariable("CALVORIN_SOURCE_DIR") + "/tests/three_screens.json");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(file.readAll()).object()["screens"].toArray();
}

QScreen* ScreenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

// Every visible full-screen window, in the order of the screens they are on.
std::vector<CFullScreenWnd*> OpenFullScreenWindows()
{
    // The outer loop over the screens gives the order; the inner one picks out the visible windows
    // on that screen. The result holds plain pointers, which go stale when the windows are
    // deleted.
    std::vector<CFullScreenWnd*> windows;
    for (QScreen* screen : QGuiApplication::screens())
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<CFullScreenWnd*>(widget);
                window && window->isVisible() && window->screen() == screen)
                windows.push_back(window);
    return windows;
}

CFullScreenWnd* OpenFullScreenWindow()
{
    // Gives whichever visible window comes first, which is enough while full screen is open on one
    // monitor.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<CFullScreenWnd*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

void Settle()
{
    // processEvents() does not carry out deleteLater() requests, so these are sent explicitly. It
    // goes round three times because handling one event can post another.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

class Monitors : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clears the stored preferences first, so a monitor remembered by an earlier test is not
        // chosen in this one.
        ASSERT_TRUE(WipeTestConfig());
        SetScreens(StartingScreens());
    }
    void TearDown() override
    {
        // The frame goes before the screens are put back, so it does not have to follow that last
        // change.
        frame.reset();
        // Full-screen windows are top-level widgets of their own; one left open by a test that
        // failed halfway would be found by the next test's search.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<CFullScreenWnd*>(widget))
                delete widget;
        SetScreens(StartingScreens());
    }

    void MakeFrame()
    {
        // On a second call the new frame is created before the old one is destroyed. Tests use
        // that as a restart, in which the choice of monitor has to come from the stored
        // preferences.
        frame = CMainFrame::Create(settings, 768);
        ASSERT_TRUE(frame);
        frame->ChooseRememberedMonitor();
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    }

    QStringList MonitorItems() const
    {
        QStringList texts;
        for (QAction* action : frame->MonitorMenu()->actions())
            texts << action->text();
        return texts;
    }

    // Matches the beginning of the stored text, mnemonic included: "&Where" finds the default, and
    // a connector name finds its monitor whatever size follows. Null if there is no such item.
    QAction* Item(const QString& startingWith) const
    {
        for (QAction* action : frame->MonitorMenu()->actions())
            if (action->text().startsWith(startingWith))
                return action;
        return nullptr;
    }

    // Returns the first checked item, or an empty string when none is checked.
    QString CheckedItem() const
    {
        for (QAction* action : frame->MonitorMenu()->actions())
            if (action->isChecked())
                return action->text();
        return {};
    }

    DisplaySettings settings;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(Monitors, TheListHasEveryScreenInQtsOrderInItsOwnPixels)
{
    // The list asks this callback about a screen's scaling, so the test decides the answer: 1.5
    // for HEADLESS-3 and unknown for the other two.
    const MonitorList list([](const QScreen& screen) {
        return screen.name() == "HEADLESS-3" ? std::optional<OutputScaling>(kScaled15) : std::nullopt;
    });
    ASSERT_EQ(list.Monitors().size(), 3u);
    const MonitorInfo& hdmi = list.Monitors()[1];
    EXPECT_EQ(list.Monitors()[0].name, "DP-1");
    EXPECT_TRUE(list.Monitors()[0].primary);
    EXPECT_EQ(list.Monitors()[0].deviceSize, QSize(1280, 1024));
    EXPECT_EQ(hdmi.name, "HDMI-A-1");
    EXPECT_FALSE(hdmi.primary);
    EXPECT_EQ(hdmi.deviceSize, QSize(1600, 1200)); // 800 x 600 points at two pixels each
    EXPECT_EQ(hdmi.devicePixelRatio, 2);
    EXPECT_EQ(hdmi.screen, ScreenNamed("HDMI-A-1"));
    EXPECT_FALSE(hdmi.scaling);
    EXPECT_EQ(list.Monitors()[2].scaling->factor, 1.5);
    // The find functions point into the list's own vector, so the addresses are compared and not
    // the contents.
    EXPECT_EQ(list.FindByName("HEADLESS-3"), &list.Monitors()[2]);
    EXPECT_EQ(list.Find(ScreenNamed("DP-1")), &list.Monitors()[0]);
}

TEST_F(Monitors, TheScreenOptionNamesAMonitorByConnectorOrByNumberFromOne)
{
    const MonitorList list;
    const auto& all = list.Monitors();
    EXPECT_EQ(FindScreenArgument(list, "HDMI-A-1"), (MonitorKey{"HDMI-A-1", ""}));
    EXPECT_EQ(FindScreenArgument(list, "1"), KeyOf(all[0]));
    EXPECT_EQ(FindScreenArgument(list, "3"), KeyOf(all[2]));
    // With three screens 0 and 4 are out of range, signs and spaces are refused, and connector
    // names must match in upper and lower case.
    for (const char* bad : {"0", "4", "-1", "+1", "hdmi-a-1", "", " 1"})
        EXPECT_FALSE(FindScreenArgument(list, QString::fromLatin1(bad))) << bad;
}

TEST_F(Monitors, TheListFollowsScreensThatComeAndGo)
{
    const MonitorList list;
    int changes = 0;
    QObject::connect(&list, &MonitorList::changed, [&changes] { ++changes; });

    QJsonArray screens = StartingScreens();
    screens.removeAt(1);
    SetScreens(screens);
    // Checked without a wait: the list must have followed a screen's coming or going by the time
    // SetScreens returns.
    ASSERT_EQ(list.Monitors().size(), 2u);
    EXPECT_EQ(list.Monitors()[1].name, "HEADLESS-3");
    // At least one, as a single new configuration may be announced in several steps.
    EXPECT_GE(changes, 1);

    screens.append(QJsonObject{{"name", "DP-7"}, {"x", 4160}, {"y", 0}, {"width", 640}, {"height", 480}});
    SetScreens(screens);
    ASSERT_EQ(list.Monitors().size(), 3u);
    EXPECT_EQ(list.Monitors()[2].deviceSize, QSize(640, 480));

    // a new mode shows too, once the platform's event about it is delivered
    screens[2] = QJsonObject{{"name", "DP-7"}, {"x", 4160}, {"y", 0}, {"width", 1024}, {"height", 768}};
    SetScreens(screens);
    EXPECT_TRUE(WaitFor([&list] { return list.FindByName("DP-7")->deviceSize == QSize(1024, 768); }));
}

TEST_F(Monitors, TheSubmenuFollowsFullScreenAndListsEveryMonitorWithItsPrompt)
{
    MakeFrame();
    QMenu* view = nullptr;
    for (QAction* action : frame->menuBar()->actions())
        if (action->text() == "&View")
            view = action->menu();
    ASSERT_TRUE(view);
    const QList<QAction*> items = view->actions();
    const auto fullScreen = items.indexOf(frame->Action(ID_VIEW_FULLSCREEN));
    // indexOf() gives -1 for a missing action, and full screen might be the last item; both are
    // ruled out before the item after it is read.
    ASSERT_GE(fullScreen, 0);
    ASSERT_LT(fullScreen + 1, items.size());
    EXPECT_EQ(items[fullScreen + 1]->menu(), frame->MonitorMenu());
    EXPECT_EQ(items[fullScreen + 1]->text(), "&Monitor");
    EXPECT_FALSE(items[fullScreen + 1]->statusTip().isEmpty());

    // the default first, every monitor, then the monitors in Qt's order (which puts a screen
    // plugged in last)
    const QMap<QString, QString> texts = {{"DP-1", QString::fromUtf8("DP-1 — 1280 × 1024, 60 Hz")},
                                          {"HDMI-A-1", QString::fromUtf8("HDMI-A-1 — 1600 × 1200, 60 Hz")},
                                          {"HEADLESS-3", QString::fromUtf8("HEADLESS-3 — 1280 × 800, 60 Hz")}};
    // Built from Qt's current order and not written out, because screens unplugged and put back by
    // earlier tests may come in another order.
    QStringList expected{"&Where the main window is", "&Every monitor"};
    for (QScreen* screen : QGuiApplication::screens())
        expected << texts.value(screen->name());
    EXPECT_EQ(MonitorItems(), expected);
    EXPECT_EQ(CheckedItem(), "&Where the main window is");
    for (QAction* action : frame->MonitorMenu()->actions()) {
        EXPECT_TRUE(action->isCheckable()) << action->text().toStdString();
        EXPECT_FALSE(action->statusTip().isEmpty()) << action->text().toStdString();
    }
    EXPECT_TRUE(Item("HDMI-A-1")->statusTip().contains("HDMI-A-1"));
    EXPECT_EQ(frame->statusBar()->findChild<QLabel*>("scaling")->text(), "1:1");
}

TEST_F(Monitors, FullScreenOpensOnTheChosenMonitorAtItsOwnSize)
{
    MakeFrame();
    EXPECT_EQ(frame->FullScreenScreen(), frame->screen()); // the default: where the main window is
    // Triggering the item also stores the choice, which is why SetUp wipes the preferences before
    // the next test.
    Item("HDMI-A-1")->trigger();
    EXPECT_EQ(CheckedItem(), QString::fromUtf8("HDMI-A-1 — 1600 × 1200, 60 Hz"));
    EXPECT_EQ(frame->FullScreenScreen(), ScreenNamed("HDMI-A-1"));

    // The saw samples two columns per pixel of the screen it is on: the monitor's 1600, not the
    // primary's 1280.
    settings.pattern = Pattern::Saw;
    QImage expected(1600, 1200, QImage::Format_RGB32);
    // The last argument is the width in pixels of the screen the saw samples.
    DrawSettingsPattern(expected, settings, MapMode::Anisotropic, 1600);
    frame->View()->OnViewFullScreen();
    Settle();
    // Held in a QPointer because the window is closed further down, and a guarded pointer turns
    // null if it is deleted.
    QPointer<CFullScreenWnd> window = OpenFullScreenWindow();
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
    EXPECT_EQ(window->screen(), ScreenNamed("HDMI-A-1"));
    // This screen is 800 x 600 points at two pixels each, so the grab must come out in device
    // pixels. The conversion puts both images in the same format for the comparison.
    const QImage shown = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(1600, 1200));
    EXPECT_TRUE(shown == expected);
    window->close();
    Settle();

    // Back to the default: the next full screen opens where the main window is.
    Item("&Where")->trigger();
    EXPECT_EQ(frame->FullScreenScreen(), ScreenNamed("DP-1"));
}

// The monitor is switched to another mode while full screen is open: the legend's line about its
// scaler names the new signal, not the one full screen opened at.
TEST_F(Monitors, TheFullScreenLegendFollowsTheMonitorIntoANewMode)
{
    QFile file(qEnvironmentVariable("CALVORIN_SOURCE_DIR") + "/tests/edid/corpus/apple-xdr-6k"); // a 6016 x 3384 panel
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const std::vector<std::uint8_t> edid(bytes.begin(), bytes.end());
    // The second callback supplies the EDID: DP-1 gets the 6016 x 3384 panel, the others get no
    // bytes. It refers to the vector above, which therefore has to outlive the list.
    const MonitorList list(PlatformScaling, [&edid](const QScreen& screen) {
        return screen.name() == "DP-1" ? edid : std::vector<std::uint8_t>{};
    });
    const MonitorChoice choice(list);
    CCalvorinView view(settings);
    view.SetMonitorChoice(&choice);
    settings.pattern = Pattern::PixelGrid;
    view.OnViewFullScreen(); // on the primary screen, DP-1, as the view is not shown
    Settle();
    QPointer<CFullScreenWnd> window = OpenFullScreenWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->ShownMonitorScaler(), (MonitorScaler{6016, 3384, 1280, 1024}));

    QJsonArray screens = StartingScreens();
    // toObject() returns a copy, so the changed object has to be put back into the array.
    QJsonObject dp1 = screens[0].toObject();
    dp1["width"] = 1920;
    dp1["height"] = 1080;
    screens[0] = dp1;
    SetScreens(screens);
    // Also stops when the window has gone, so a window that closes is reported at once by the
    // assertion below and does not use up the whole wait.
    EXPECT_TRUE(WaitFor([&window] {
        return !window || window->ShownMonitorScaler() == MonitorScaler{6016, 3384, 1920, 1080};
    }));
    ASSERT_TRUE(window) << "the window closed instead";
    window->close();
    Settle();
}

TEST_F(Monitors, TheChoiceIsRememberedByNameAndModelOnlyWhenMadeInTheMenu)
{
    MakeFrame();
    // Remember::No applies the choice to this frame without storing it, so nothing may be found on
    // disk afterwards.
    frame->ChooseMonitor(MonitorKey{"HEADLESS-3", ""}, CMainFrame::Remember::No); // as --screen does
    EXPECT_TRUE(CheckedItem().startsWith("HEADLESS-3"));
    EXPECT_FALSE(LoadMonitorPreference());

    Item("HDMI-A-1")->trigger();
    const QString file = qEnvironmentVariable("XDG_CONFIG_HOME") + "/calvorin/calvorin.conf";
    ASSERT_TRUE(QFile::exists(file));
    // Read through a separate QSettings on the file itself, which shows that the name has been
    // written out and not just kept in memory.
    EXPECT_EQ(QSettings(file, QSettings::IniFormat).value("fullScreenMonitor/name").toString(), "HDMI-A-1");

    // the next start finds it again
    MakeFrame();
    // The new frame was given no monitor directly, so the name must have come from the stored
    // preference.
    EXPECT_TRUE(CheckedItem().startsWith("HDMI-A-1"));
    EXPECT_EQ(frame->FullScreenScreen(), ScreenNamed("HDMI-A-1"));

    // absent, the default applies, and the choice waits for the monitor to come back
    QJsonArray screens = StartingScreens();
    // takeAt() removes the screen and hands it back, so the very same one can be plugged in again
    // below.
    const QJsonValue hdmi = screens.takeAt(1);
    SetScreens(screens);
    EXPECT_EQ(CheckedItem(), "&Where the main window is");
    EXPECT_EQ(frame->FullScreenScreen(), frame->screen());
    screens.append(hdmi);
    SetScreens(screens);
    EXPECT_TRUE(CheckedItem().startsWith("HDMI-A-1"));

    Item("&Where")->trigger();
    // Going back to the default removes the stored name, so the next start has nothing to look
    // for.
    EXPECT_FALSE(LoadMonitorPreference());
}

TEST_F(Monitors, UnpluggingTheFullScreenMonitorClosesOnlyItsWindow)
{
    MakeFrame();
    Item("HEADLESS-3")->trigger();
    int closed = 0;
    frame->View()->OnViewFullScreen();
    Settle();
    QPointer<CFullScreenWnd> window = OpenFullScreenWindow();
    ASSERT_TRUE(window);
    // Counts the signal, because unplugging and closing must lead to one report between them, not
    // two.
    QObject::connect(window.data(), &CFullScreenWnd::closed, [&closed] { ++closed; });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));

    QJsonArray screens = StartingScreens();
    screens.removeAt(2);
    SetScreens(screens);
    // The window may be deleted already or merely hidden, and either will do; the null check has
    // to come first.
    EXPECT_FALSE(window && window->isVisible()); // out of sight at once, on no other screen
    EXPECT_TRUE(WaitFor([&window] { return window.isNull(); }));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(frame->isVisible());
    // Two fixed items and the two monitors that are left; DP-9 makes it five further down.
    EXPECT_EQ(MonitorItems().size(), 4);
    EXPECT_EQ(CheckedItem(), "&Where the main window is");

    // a monitor plugged in appears at once
    screens.append(QJsonObject{{"name", "DP-9"}, {"x", 2880}, {"y", 0}, {"width", 640}, {"height", 480}});
    SetScreens(screens);
    EXPECT_EQ(MonitorItems().size(), 5);
    EXPECT_TRUE(Item("DP-9"));
}

// Each window shows what the pattern looks like on its monitor alone: the saw samples the
// monitor's own columns.
void ExpectEachShowsThePattern(const std::vector<CFullScreenWnd*>& windows, const DisplaySettings& settings)
{
    // The expected image is drawn at the size of the window's own screen, so a window that used
    // the primary's width for sampling would differ on the 1600-pixel monitor.
    for (CFullScreenWnd* window : windows) {
        const QSize size = ScreenDeviceSize(window->screen());
        QImage expected(size, QImage::Format_RGB32);
        DrawSettingsPattern(expected, settings, MapMode::Anisotropic, size.width());
        const QImage shown = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown.size(), size) << window->screen()->name().toStdString();
        EXPECT_TRUE(shown == expected) << window->screen()->name().toStdString();
    }
}

TEST_F(Monitors, EveryMonitorShowsThePatternOnEachAndAKeyInAnyActsOnAll)
{
    MakeFrame();
    EXPECT_EQ(MonitorItems().mid(0, 2), (QStringList{"&Where the main window is", "&Every monitor"}));
    Item("&Every")->trigger();
    EXPECT_EQ(CheckedItem(), "&Every monitor");
    // what runs on one monitor alone runs where the main window is
    EXPECT_EQ(frame->FullScreenScreen(), frame->screen());

    settings.pattern = Pattern::Saw;
    // Counts what the view reports, so that closing three windows can be shown to give one signal
    // and not three.
    int viewChanges = 0;
    QObject::connect(frame->View(), &CCalvorinView::settingsChanged, [&viewChanges] { ++viewChanges; });
    frame->View()->OnViewFullScreen();
    Settle();
    std::vector<CFullScreenWnd*> windows = OpenFullScreenWindows();
    ASSERT_EQ(windows.size(), 3u);
    for (CFullScreenWnd* window : windows)
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(windows[0]->screen()->name(), "DP-1");
    EXPECT_EQ(windows[1]->screen()->name(), "HDMI-A-1");
    EXPECT_EQ(windows[2]->screen()->name(), "HEADLESS-3");
    // the keyboard is with the window on the main window's monitor
    EXPECT_EQ(QApplication::activeWindow(), windows[0]);
    ExpectEachShowsThePattern(windows, settings);

    // F1 typed into one turns every one into the grid; masks and texts as well
    Settle();
    // The counters are attached after the pending paints have been let through, so a count above
    // zero comes from the keys that follow.
    std::vector<std::unique_ptr<PaintCounter>> paints;
    for (CFullScreenWnd* window : windows)
        paints.push_back(std::make_unique<PaintCounter>(window));
    // The two keys go to different windows but change the same settings, so all three must show
    // the grid with red switched.
    QTest::keyClick(windows[2], Qt::Key_F1);
    QTest::keyClick(windows[1], Qt::Key_R);
    for (const auto& counter : paints)
        EXPECT_TRUE(WaitFor([&counter] { return counter->count > 0; })) << "each window repaints";
    EXPECT_EQ(settings.pattern, Pattern::Grid);
    ExpectEachShowsThePattern(windows, settings);

    // whatever closes one closes all, and the view hears of it once they are all gone
    QPointer<CFullScreenWnd> first = windows[0], second = windows[1], third = windows[2];
    QTest::keyClick(windows[1], Qt::Key_Escape);
    // The guarded pointers turn null when the windows are deleted, which goes further than their
    // being hidden.
    EXPECT_TRUE(WaitFor([&] { return !first && !second && !third; }));
    EXPECT_EQ(viewChanges, 1);
    EXPECT_EQ(QApplication::activeWindow(), frame.get());

    // Full screen again, with a window on each monitor.
    const auto openAgain = [&] {
        // Returns false when there are not three windows, so the caller's assertion stops the test
        // before an index goes out of range.
        frame->View()->OnViewFullScreen();
        Settle();
        windows = OpenFullScreenWindows();
        if (windows.size() != 3u)
            return false;
        first = windows[0];
        second = windows[1];
        third = windows[2];
        return true;
    };

    // a click closes them all too
    ASSERT_TRUE(openAgain());
    QTest::mouseClick(windows[2], Qt::LeftButton);
    EXPECT_TRUE(WaitFor([&] { return !first && !second && !third; }));

    // and so does the desktop closing one of them (its close shortcut, a window menu's Close),
    // whichever has the keyboard; the main window gets it back
    for (const std::size_t closedByDesktop : {std::size_t{0}, std::size_t{2}}) {
        ASSERT_TRUE(openAgain());
        // Reset after opening, so the check below counts the reports of this one close.
        viewChanges = 0;
        // Feeds a close request in as the window system would. With synchronous delivery it has
        // been handled when the call returns, and the result says whether it was accepted.
        EXPECT_TRUE(QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
            windows[closedByDesktop]->windowHandle()));
        EXPECT_TRUE(WaitFor([&] { return !first && !second && !third; })) << closedByDesktop;
        EXPECT_EQ(viewChanges, 1);
        EXPECT_EQ(QApplication::activeWindow(), frame.get());
    }
}

TEST_F(Monitors, EveryMonitorIsRememberedAsItsOwnValueOnlyWhenChosenInTheMenu)
{
    MakeFrame();
    frame->ChooseEveryMonitor(CMainFrame::Remember::No); // as --screen all does
    EXPECT_EQ(CheckedItem(), "&Every monitor");
    EXPECT_FALSE(LoadEveryMonitorPreference());

    // A single monitor is stored first, so the checks below can show that choosing every monitor
    // removes its name from the file.
    Item("HDMI-A-1")->trigger();
    Item("&Every")->trigger();
    const QString file = qEnvironmentVariable("XDG_CONFIG_HOME") + "/calvorin/calvorin.conf";
    const QSettings written(file, QSettings::IniFormat);
    EXPECT_TRUE(written.value("fullScreenMonitor/every").toBool());
    EXPECT_FALSE(written.contains("fullScreenMonitor/name"));
    EXPECT_FALSE(LoadMonitorPreference());

    MakeFrame();
    EXPECT_EQ(CheckedItem(), "&Every monitor");
    // the list of monitors is made again as they come and go; the choice stays
    QJsonArray screens = StartingScreens();
    screens.removeAt(1);
    SetScreens(screens);
    EXPECT_EQ(CheckedItem(), "&Every monitor");

    // The other way round: naming one monitor must clear the stored choice of every monitor, so
    // the two are not kept side by side.
    Item("HEADLESS-3")->trigger();
    EXPECT_FALSE(LoadEveryMonitorPreference());
    EXPECT_EQ(LoadMonitorPreference(), (MonitorKey{"HEADLESS-3", ""}));
    Item("&Where")->trigger();
    EXPECT_FALSE(LoadEveryMonitorPreference());
    EXPECT_FALSE(LoadMonitorPreference());
}

TEST_F(Monitors, UnpluggingOneOfEveryMonitorClosesItsWindowAndTheKeyboardMovesOn)
{
    MakeFrame();
    // Opens on each monitor without storing anything, as the test is about the windows and not
    // about the preference.
    frame->ChooseEveryMonitor(CMainFrame::Remember::No);
    frame->View()->OnViewFullScreen();
    Settle();
    std::vector<CFullScreenWnd*> windows = OpenFullScreenWindows();
    ASSERT_EQ(windows.size(), 3u);
    // Order follows the screens, so the first window is DP-1's. QPointers are needed because the
    // windows go at different times.
    QPointer<CFullScreenWnd> dp = windows[0], hdmi = windows[1], headless = windows[2];
    int viewChanges = 0;
    QObject::connect(frame->View(), &CCalvorinView::settingsChanged, [&viewChanges] { ++viewChanges; });

    QJsonArray screens = StartingScreens();
    screens.removeAt(0); // the monitor whose window has the keyboard
    SetScreens(screens);
    EXPECT_TRUE(WaitFor([&dp] { return dp.isNull(); }));
    // Has to be fatal, as both pointers are used on the next line.
    ASSERT_TRUE(hdmi && headless);
    EXPECT_TRUE(hdmi->isVisible() && headless->isVisible());
    // Which of the two takes over is left open; that one of them does is what counts.
    EXPECT_TRUE(
        WaitFor([&] { return QApplication::activeWindow() == hdmi || QApplication::activeWindow() == headless; }));
    // The view is not told while windows are still open; its single report comes when the last two
    // close, at the end of the test.
    EXPECT_EQ(viewChanges, 0);

    // one plugged in now gets no window until full screen is opened again
    screens.append(QJsonObject{{"name", "DP-9"}, {"x", 4160}, {"y", 0}, {"width", 640}, {"height", 480}});
    SetScreens(screens);
    Settle();
    // HDMI-A-1 and HEADLESS-3 keep their windows; DP-9 adds none.
    EXPECT_EQ(OpenFullScreenWindows().size(), 2u);

    // Sent to one of the two windows, yet both must go: closing still works for the whole group
    // after one member has been unplugged.
    QTest::keyClick(headless.data(), Qt::Key_Space);
    EXPECT_TRUE(WaitFor([&] { return hdmi.isNull() && headless.isNull(); }));
    EXPECT_EQ(viewChanges, 1);
}

} // namespace
