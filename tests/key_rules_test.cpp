// The keys of the shared table act alike in the window's view and in full screen: each case runs
// on both surfaces, from the same settings, and must leave the same settings and repaints behind.

#include "surfaces/calvorin_view.h"
#include "surfaces/pattern_window.h"
#include "tests/support/paint_counter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

enum class Surface { WindowView, FullScreen };

struct Press {
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    bool autoRepeat = false;
};

struct KeyCase {
    const char* name;
    std::vector<Press> presses;
    void (*start)(DisplaySettings&);  // nullptr: the settings as a new run has them
    void (*expect)(DisplaySettings&); // turns the starting settings into the expected ones; nullptr: unchanged
    int paints;                       // one for each press that acted
    std::optional<QRgb> topCentre = std::nullopt; // what the surface then shows there
};

constexpr auto kShift = Qt::ShiftModifier;
constexpr auto kCtrl = Qt::ControlModifier;

void NoPattern(DisplaySettings& s) { s.pattern = 8; }
template <std::int32_t pattern> void Shows(DisplaySettings& s) { s.pattern = pattern; }

// clang-format off
const KeyCase kCases[] = {
    // The F keys select their patterns, from a number that draws nothing.
    {"F1SelectsGrid",          {{Qt::Key_F1}}, NoPattern, Shows<Pattern::Grid>, 1},
    {"F2SelectsGridCircle",    {{Qt::Key_F2}}, NoPattern, Shows<Pattern::GridCircle>, 1},
    {"F3SelectsTestcard",      {{Qt::Key_F3}}, NoPattern, Shows<Pattern::Testcard>, 1},
    {"F4SelectsColorbar75",    {{Qt::Key_F4}}, NoPattern, Shows<Pattern::Colorbar75>, 1},
    {"F5SelectsColorbar100",   {{Qt::Key_F5}}, NoPattern, Shows<Pattern::Colorbar100>, 1},
    {"F6SelectsColorbarGray",  {{Qt::Key_F6}}, NoPattern, Shows<Pattern::ColorbarGray>, 1},
    {"F7SelectsColorbarRed",   {{Qt::Key_F7}}, NoPattern, Shows<Pattern::ColorbarRed>, 1},
    {"F8SelectsSaw",           {{Qt::Key_F8}}, NoPattern, Shows<Pattern::Saw>, 1},
    {"F9SelectsBwBar",         {{Qt::Key_F9}}, NoPattern, Shows<Pattern::BwBar>, 1},
    // Choosing the pattern already shown still repaints it.
    {"ChoosingTheShownPatternAgainRepaints", {{Qt::Key_F1}}, Shows<Pattern::Grid>, nullptr, 1},
    {"PatternKeysRepaintEvenWhenThePatternStaysTheSame", {{Qt::Key_F1}, {Qt::Key_F1}}, nullptr, Shows<Pattern::Grid>, 2},
    // The Saw needs more than a palette display: its key does nothing there, not even a repaint.
    {"F8IsIgnoredUnderLowColour", {{Qt::Key_F8}}, [](DisplaySettings& s) { s.lowColour = true; }, nullptr, 0},
    {"LettersToggleAndToggleBack", {{Qt::Key_R}, {Qt::Key_G}, {Qt::Key_B}, {Qt::Key_T}, {Qt::Key_L}, {Qt::Key_R}, {Qt::Key_A}}, nullptr,
     [](DisplaySettings& s) { s.greenMask = s.blueMask = 0; s.thickLines = true; }, 7},
    // Letters act by their key code, whatever Shift or Ctrl make of them.
    {"LettersActByKeyCodeWhateverShiftOrCtrl", {{Qt::Key_R}, {Qt::Key_R, kShift}, {Qt::Key_G, kCtrl}, {Qt::Key_T, kShift | kCtrl}}, nullptr,
     [](DisplaySettings& s) { s.greenMask = 0; s.textOn = false; }, 4},
    // A held key acts on its first press and on every repeat.
    {"EveryAutoRepeatActsOnceOnBlue", {{Qt::Key_B}, {Qt::Key_B, {}, true}, {Qt::Key_B, {}, true}}, nullptr,
     [](DisplaySettings& s) { s.blueMask = 0; }, 3},
    {"EveryAutoRepeatActsOnceOnRed", {{Qt::Key_R}, {Qt::Key_R, {}, true}}, nullptr, nullptr, 2},
    // Page Down and Page Up step through the patterns; a held one does nothing.
    {"PageKeysStepThroughThePatterns", {{Qt::Key_PageDown}, {Qt::Key_PageDown, {}, true}, {Qt::Key_PageUp}, {Qt::Key_PageUp}},
     Shows<Pattern::Sweep>, Shows<Pattern::BwBar>, 3},
    {"PageKeysStepThroughTheClassicPatterns", {{Qt::Key_PageDown}, {Qt::Key_PageDown, {}, true}, {Qt::Key_PageUp}, {Qt::Key_PageUp}},
     nullptr, Shows<Pattern::GridCircle>, 3},
    {"PageDownAfterTheClassicPatternsShowsThePanelTests", {{Qt::Key_PageDown}}, Shows<Pattern::Sweep>, Shows<Pattern::White>, 1,
     qRgb(255, 255, 255)},
};
// clang-format on

// Lets posted events, paints and deletions run.
void Settle()
{
    QTest::qWait(20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

class KeyRulesTest : public ::testing::TestWithParam<std::tuple<Surface, KeyCase>> {
protected:
    void SetUp() override
    {
        const auto& [surface, keyCase] = GetParam();
        if (keyCase.start)
            keyCase.start(settings_);
        if (surface == Surface::WindowView) {
            view_ = std::make_unique<CCalvorinView>(settings_);
            view_->resize(644, 480);
            view_->show();
            target_ = view_.get();
        } else {
            fullScreen_ = CFullScreenWnd::Open(settings_, nullptr);
            ASSERT_TRUE(fullScreen_);
            QObject::connect(fullScreen_, &CFullScreenWnd::closed, [this] { ++closed_; });
            target_ = fullScreen_.data();
        }
        target_->installEventFilter(&paints_);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(target_));
        Settle();
        paints_.count = 0;
    }

    void TearDown() override
    {
        delete fullScreen_.data();
        view_.reset();
        Settle();
    }

    DisplaySettings settings_;
    std::unique_ptr<CCalvorinView> view_;
    QPointer<CFullScreenWnd> fullScreen_;
    QWidget* target_ = nullptr;
    PaintCounter paints_;
    int closed_ = 0;
};

TEST_P(KeyRulesTest, KeysOfTheTableActAlikeOnEverySurface)
{
    const KeyCase& keyCase = std::get<1>(GetParam());
    DisplaySettings expected = settings_;
    if (keyCase.expect)
        keyCase.expect(expected);
    for (const Press& press : keyCase.presses) {
        QKeyEvent event(QEvent::KeyPress, press.key, press.modifiers, QString(), press.autoRepeat);
        QApplication::sendEvent(target_, &event);
        Settle();
    }
    EXPECT_EQ(settings_, expected);
    EXPECT_EQ(paints_.count, keyCase.paints);
    if (keyCase.topCentre) {
        const QImage shown = target_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown.pixel(shown.width() / 2, 0), *keyCase.topCentre);
    }
    if (std::get<0>(GetParam()) == Surface::FullScreen) {
        EXPECT_TRUE(fullScreen_ && fullScreen_->isVisible()) << "a key of the table closed full screen";
        EXPECT_EQ(closed_, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Surfaces, KeyRulesTest,
                         ::testing::Combine(::testing::Values(Surface::WindowView, Surface::FullScreen),
                                            ::testing::ValuesIn(kCases)),
                         [](const ::testing::TestParamInfo<KeyRulesTest::ParamType>& info) {
                             return std::string(std::get<0>(info.param) == Surface::WindowView ? "WindowView_"
                                                                                               : "FullScreen_") +
                                    std::get<1>(info.param).name;
                         });

} // namespace
