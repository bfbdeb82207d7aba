#include "app/command_table.h"

#include "app/calvorin_app.h"
#include "app/dialog_commands.h"
#include "app/main_frame.h"
#include "app/video_range_preference.h"
#include "render/pattern_table.h"
#include "surfaces/calvorin_view.h"

#include <array>

namespace {

using Context = CommandContext;

// Handlers and states, named so the table below reads as a list.
void Exit(Context& c) { c.frame.close(); }
void ToggleToolBar(Context& c) { c.frame.ShowToolBar(!c.frame.IsToolBarShown()); }
void ToggleStatusBar(Context& c) { c.frame.ShowStatusBar(!c.frame.IsStatusBarShown()); }
void FullScreen(Context& c) { c.view.OnViewFullScreen(); }
template <std::int32_t pattern> void Select(Context& c) { c.view.OnSelectPattern(pattern); }
void Red(Context& c) { c.view.OnRgbRed(); }
void Green(Context& c) { c.view.OnRgbGreen(); }
void Blue(Context& c) { c.view.OnRgbBlue(); }
void ChangeText(Context& c) { OnOptionsChangeText(c.settings, c.view); }
void Text(Context& c) { c.view.OnOptionsText(); }
void ThickLines(Context& c) { c.view.OnOptionsThickLines(); }
void About(Context&) { CCalvorinApp::OnAppAbout(); }
void Welcome(Context&) { OnHelpWelcome(); }
void Checkup(Context& c) { c.frame.OnTestsCheckup(); }
// Chosen in the menu, the range is remembered, also in a run that --range started with another.
template <VideoRange range> void SetRange(Context& c)
{
    SaveVideoRangePreference(range);
    c.view.OnVideoRange(range);
}

bool ToolBarShown(const Context& c) { return c.frame.IsToolBarShown(); }
bool StatusBarShown(const Context& c) { return c.frame.IsStatusBarShown(); }
bool RedOn(const Context& c) { return c.settings.redMask != 0; }
bool GreenOn(const Context& c) { return c.settings.greenMask != 0; }
bool BlueOn(const Context& c) { return c.settings.blueMask != 0; }
bool TextOn(const Context& c) { return c.settings.textOn; }
bool ThickOn(const Context& c) { return c.settings.thickLines; }
template <std::int32_t pattern> bool Current(const Context& c) { return c.settings.pattern == pattern; }
template <VideoRange range> bool RangeInForce(const Context& c) { return c.settings.range == range; }
// The Saw's 256 grey levels need more than a palette display offers.
bool SawAllowed(const Context& c) { return !c.settings.lowColour; }

constexpr bool kSep = true;
constexpr bool kNoSep = false;

// A panel test's item: its title from the pattern table, no toolbar button, checked while shown.
template <std::int32_t pattern> constexpr Command PanelTest(Menu menu, bool separatorBefore, const char* prompt)
{
    // clang-format off
    return {PanelTestCommand(pattern), menu, separatorBefore, PatternTitle(pattern), prompt, nullptr, -1, kNoSep,
            Select<pattern>, Current<pattern>, nullptr};
    // clang-format on
}

// clang-format off
constexpr std::array<Command, 52> kCommands = {{
    // id                      menu           menu sep  text                          prompt                                                         tooltip                  image  gap     run                       checked         enabled
    {ID_APP_EXIT,             Menu::File,    kNoSep, "E&xit",                      "Quit the application; prompts to save documents",              "Exit",                  -1, kNoSep, Exit,                     nullptr,        nullptr},
    {ID_VIEW_TOOLBAR,         Menu::View,    kNoSep, "&Toolbar",                   "Show or hide the toolbar",                                     "Toggle ToolBar",        -1, kNoSep, ToggleToolBar,            ToolBarShown,   nullptr},
    {ID_VIEW_STATUS_BAR,      Menu::View,    kNoSep, "&Status Bar",                "Show or hide the status bar",                                  "Toggle StatusBar",      -1, kNoSep, ToggleStatusBar,          StatusBarShown, nullptr},
    {ID_VIEW_FULLSCREEN,      Menu::View,    kSep,   "&Full screen",               "Press mouse or keyboard to return",                            "View full screen",       9, kSep,   FullScreen,               nullptr,        nullptr},
    {ID_VIEW_GRID,            Menu::View,    kSep,   "F1  Grid",                   "Grid",                                                         "Grid",                   0, kNoSep, Select<Pattern::Grid>,         nullptr, nullptr},
    {ID_VIEW_GRID_CIRCLE,     Menu::View,    kNoSep, "F2  Grid + circle",          "Grid + circle",                                                "Grid + circle",          1, kNoSep, Select<Pattern::GridCircle>,   nullptr, nullptr},
    {ID_VIEW_TESTCARD,        Menu::View,    kNoSep, "F3  Testcard",               "Testcard",                                                     "Testcard",               2, kNoSep, Select<Pattern::Testcard>,     nullptr, nullptr},
    {ID_VIEW_COLORBAR75,      Menu::View,    kNoSep, "F4  Colorbar 75%",           "Colorbar 75%",                                                 "Colorbar 75%",           3, kNoSep, Select<Pattern::Colorbar75>,   nullptr, nullptr},
    {ID_VIEW_COLORBAR100,     Menu::View,    kNoSep, "F5  Colorbar 100%",          "Colorbar 100%",                                                "Colorbar 100%",          4, kNoSep, Select<Pattern::Colorbar100>,  nullptr, nullptr},
    {ID_VIEW_COLORBAR_GRAY,   Menu::View,    kNoSep, "F6  Colorbar + gray 75%",    "Colorbar + gray 75%",                                          "Colorbar + gray 75%",    5, kNoSep, Select<Pattern::ColorbarGray>, nullptr, nullptr},
    {ID_VIEW_COLORBAR_RED,    Menu::View,    kNoSep, "F7  Colorbar + red 75%",     "Colorbar + red 75%",                                           "Colorbar + red 75%",     6, kNoSep, Select<Pattern::ColorbarRed>,  nullptr, nullptr},
    {ID_VIEW_SAW,             Menu::View,    kNoSep, "F8  Saw",                    "Saw",                                                          "Saw",                    7, kNoSep, Select<Pattern::Saw>,          nullptr, SawAllowed},
    {ID_VIEW_BW_BAR,          Menu::View,    kNoSep, "F9  B&&W Bar",               "B&W Bar",                                                      "B&&W Bar",               8, kNoSep, Select<Pattern::BwBar>,        nullptr, nullptr},
    {ID_RGB_RED,              Menu::RGB,     kNoSep, "&Red",                       "Toggles red on/off",                                           "Red",                   11, kSep,   Red,                      RedOn,          nullptr},
    {ID_RGB_GREEN,            Menu::RGB,     kNoSep, "&Green",                     "Toggles green on/off",                                         "Green",                 12, kNoSep, Green,                    GreenOn,        nullptr},
    {ID_RGB_BLUE,             Menu::RGB,     kNoSep, "&Blue",                      "Toggles blue on/off",                                          "Blue",                  13, kNoSep, Blue,                     BlueOn,         nullptr},
    {ID_OPTIONS_CHANGE_TEXT,  Menu::Options, kNoSep, "&Change text...",            nullptr,                                                        nullptr,                 -1, kNoSep, ChangeText,               nullptr,        nullptr},
    {ID_OPTIONS_TEXT,         Menu::Options, kNoSep, "&Text",                      "Toggles text on/off",                                          "Text",                  10, kSep,   Text,                     TextOn,         nullptr},
    {ID_OPTIONS_THICK_LINES,  Menu::Options, kNoSep, "&Line thickness",            "Thick lines",                                                  "Thick lines",           -1, kNoSep, ThickLines,               ThickOn,        nullptr},
    {ID_VIDEO_FULL_RANGE,     Menu::VideoLevels, kNoSep, "&Full range (0\u2013255)", "Broadcast bars with black at 0 and white at 255, as a computer sends them", nullptr, -1, kNoSep, SetRange<VideoRange::Full>, RangeInForce<VideoRange::Full>, nullptr},
    {ID_VIDEO_LIMITED_RANGE,  Menu::VideoLevels, kNoSep, "&Limited range (16\u2013235)", "Broadcast bars with black at 16 and white at 235, as video carries them", nullptr, -1, kNoSep, SetRange<VideoRange::Limited>, RangeInForce<VideoRange::Limited>, nullptr},
    {ID_APP_ABOUT,            Menu::Help,    kNoSep, "&About calvorin...",         "Display program information, version number and copyright",   "About",                 14, kSep,   About,                    nullptr,        nullptr},
    {ID_HELP_WELCOME,         Menu::Help,    kNoSep, "&Welcome...",                nullptr,                                                        nullptr,                 -1, kNoSep, Welcome,                  nullptr,        nullptr},
    // Served like the other patterns, but nothing in the menus or on the toolbar issues it.
    {ID_VIEW_SWEEP,           Menu::None,    kNoSep, "",                           "Sweep",                                                        "Sweep",                 -1, kNoSep, Select<Pattern::Sweep>,       nullptr, nullptr},
    // The Tests menu.
    PanelTest<101>(Menu::SolidColour, kNoSep, "Every pixel white; dark dots are dead pixels"),
    PanelTest<102>(Menu::SolidColour, kNoSep, "Every pixel black; lit dots are stuck pixels"),
    PanelTest<103>(Menu::SolidColour, kNoSep, "Every pixel red; dots of another colour are stuck subpixels"),
    PanelTest<104>(Menu::SolidColour, kNoSep, "Every pixel green; dots of another colour are stuck subpixels"),
    PanelTest<105>(Menu::SolidColour, kNoSep, "Every pixel blue; dots of another colour are stuck subpixels"),
    PanelTest<106>(Menu::SolidColour, kNoSep, "Every pixel cyan; dots of another colour are stuck subpixels"),
    PanelTest<107>(Menu::SolidColour, kNoSep, "Every pixel magenta; dots of another colour are stuck subpixels"),
    PanelTest<108>(Menu::SolidColour, kNoSep, "Every pixel yellow; dots of another colour are stuck subpixels"),
    PanelTest<109>(Menu::Uniformity,  kNoSep, "Dark grey field for backlight bleed and clouding"),
    PanelTest<110>(Menu::Uniformity,  kNoSep, "Dark grey field for backlight bleed and clouding"),
    PanelTest<111>(Menu::Uniformity,  kNoSep, "Grey field for clouding and tint"),
    PanelTest<112>(Menu::Uniformity,  kNoSep, "Mid grey field for uniformity and tint"),
    PanelTest<113>(Menu::Uniformity,  kNoSep, "Light grey field for uniformity and tint"),
    PanelTest<114>(Menu::Tests,       kSep,   "Steps just above black; missing steps mean crushed blacks"),
    PanelTest<115>(Menu::Tests,       kNoSep, "Steps just below white; missing steps mean clipped whites"),
    PanelTest<116>(Menu::Tests,       kNoSep, "Squares against line patterns show the display's gamma"),
    PanelTest<117>(Menu::Tests,       kNoSep, "Grey, red, green and blue ramps show banding"),
    PanelTest<118>(Menu::Tests,       kNoSep, "Single pixel checkerboard shows flicker and scaling"),
    PanelTest<119>(Menu::Tests,       kNoSep, "Single pixel columns show scaling and phase errors"),
    PanelTest<120>(Menu::Tests,       kNoSep, "Single pixel rows show scaling and flicker"),
    PanelTest<121>(Menu::Tests,       kNoSep, "A grid to the last pixel shows cropping and overscan"),
    PanelTest<122>(Menu::Tests,       kNoSep, "Small text shows sharpness and scaling blur"),
    PanelTest<131>(Menu::Motion,      kNoSep, "Squares moving 4, 8 and 16 pixels a frame show blur, ghosting and skipped frames"),
    PanelTest<132>(Menu::Motion,      kNoSep, "A part lit in turn each frame; a photograph shows skipped and repeated frames"),
    PanelTest<141>(Menu::Broadcast,   kNoSep, "HD colour bars with a ramp and black-level stripes, at the chosen video levels"),
    PanelTest<142>(Menu::Broadcast,   kNoSep, "Eight bars, the colours at 75 %, at the chosen video levels"),
    PanelTest<143>(Menu::Broadcast,   kNoSep, "Eight bars, the colours at 100 %, at the chosen video levels"),
    {ID_TESTS_CHECKUP,        Menu::Tests,   kSep,   "&Checkup...",                "Walk through the panel tests full screen, mark defects and save a report", nullptr, -1, kNoSep, Checkup, nullptr, nullptr},
}};
// clang-format on

constexpr std::array<MenuTitle, 11> kMenuTitles = {{
    {Menu::File, "&File"},
    {Menu::View, "&View"},
    {Menu::Tests, "&Tests"},
    {Menu::SolidColour, "&Solid colour", Menu::Tests},
    {Menu::Uniformity, "&Uniformity", Menu::Tests},
    {Menu::Motion, "&Motion", Menu::Tests},
    {Menu::Broadcast, "&Broadcast", Menu::Tests},
    {Menu::RGB, "&RGB"},
    {Menu::Options, "&Options"},
    {Menu::VideoLevels, "&Video levels", Menu::Options, true},
    {Menu::Help, "&Help"},
}};

} // namespace

std::span<const Command> Commands() { return kCommands; }

const Command* FindCommand(CommandId id)
{
    for (const Command& command : kCommands)
        if (command.id == id)
            return &command;
    return nullptr;
}

std::span<const MenuTitle> MenuTitles() { return kMenuTitles; }

QString WithoutMnemonics(const char* stored)
{
    const QString text = QString::fromLatin1(stored);
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i; // "&&" keeps its second "&", "&x" keeps the x
        shown += text[i];
    }
    return shown;
}
