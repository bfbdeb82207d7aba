#include "app/command_table.h"

#include "app/calvorin_app.h"
#include "app/dialog_commands.h"
#include "app/main_frame.h"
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

bool ToolBarShown(const Context& c) { return c.frame.IsToolBarShown(); }
bool StatusBarShown(const Context& c) { return c.frame.IsStatusBarShown(); }
bool RedOn(const Context& c) { return c.settings.redMask != 0; }
bool GreenOn(const Context& c) { return c.settings.greenMask != 0; }
bool BlueOn(const Context& c) { return c.settings.blueMask != 0; }
bool TextOn(const Context& c) { return c.settings.textOn; }
bool ThickOn(const Context& c) { return c.settings.thickLines; }
template <std::int32_t pattern> bool Current(const Context& c) { return c.settings.pattern == pattern; }
// The Saw's 256 grey levels need more than a palette display offers.
bool SawAllowed(const Context& c) { return !c.settings.lowColour; }

constexpr bool kSep = true;
constexpr bool kNoSep = false;

// clang-format off
constexpr std::array<Command, 46> kCommands = {{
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
    {ID_APP_ABOUT,            Menu::Help,    kNoSep, "&About calvorin...",         "Display program information, version number and copyright",   "About",                 14, kSep,   About,                    nullptr,        nullptr},
    {ID_HELP_WELCOME,         Menu::Help,    kNoSep, "&Welcome...",                nullptr,                                                        nullptr,                 -1, kNoSep, Welcome,                  nullptr,        nullptr},
    // Served like the other patterns, but nothing in the menus or on the toolbar issues it.
    {ID_VIEW_SWEEP,           Menu::None,    kNoSep, "",                           "Sweep",                                                        "Sweep",                 -1, kNoSep, Select<Pattern::Sweep>,       nullptr, nullptr},
    // The panel tests: the menu shows their titles from the pattern table and marks the current one.
    {PanelTestCommand(101), Menu::SolidColour, kNoSep, PatternTitle(101), "Every pixel white; dark dots are dead pixels", nullptr, -1, kNoSep, Select<101>, Current<101>, nullptr},
    {PanelTestCommand(102), Menu::SolidColour, kNoSep, PatternTitle(102), "Every pixel black; lit dots are stuck pixels", nullptr, -1, kNoSep, Select<102>, Current<102>, nullptr},
    {PanelTestCommand(103), Menu::SolidColour, kNoSep, PatternTitle(103), "Every pixel red; dots of another colour are stuck subpixels", nullptr, -1, kNoSep, Select<103>, Current<103>, nullptr},
    {PanelTestCommand(104), Menu::SolidColour, kNoSep, PatternTitle(104), "Every pixel green; dots of another colour are stuck subpixels", nullptr, -1, kNoSep, Select<104>, Current<104>, nullptr},
    {PanelTestCommand(105), Menu::SolidColour, kNoSep, PatternTitle(105), "Every pixel blue; dots of another colour are stuck subpixels", nullptr, -1, kNoSep, Select<105>, Current<105>, nullptr},
    {PanelTestCommand(106), Menu::SolidColour, kNoSep, PatternTitle(106), "Every pixel cyan; dots of another colour are stuck subpixels", nullptr, -1, kNoSep, Select<106>, Current<106>, nullptr},
    {PanelTestCommand(107), Menu::SolidColour, kNoSep, PatternTitle(107), "Every pixel magenta; dots of another colour are stuck subpixels", nullptr, -1, kNoSep, Select<107>, Current<107>, nullptr},
    {PanelTestCommand(108), Menu::SolidColour, kNoSep, PatternTitle(108), "Every pixel yellow; dots of another colour are stuck subpixels", nullptr, -1, kNoSep, Select<108>, Current<108>, nullptr},
    {PanelTestCommand(109), Menu::Uniformity, kNoSep, PatternTitle(109), "Dark grey field for backlight bleed and clouding", nullptr, -1, kNoSep, Select<109>, Current<109>, nullptr},
    {PanelTestCommand(110), Menu::Uniformity, kNoSep, PatternTitle(110), "Dark grey field for backlight bleed and clouding", nullptr, -1, kNoSep, Select<110>, Current<110>, nullptr},
    {PanelTestCommand(111), Menu::Uniformity, kNoSep, PatternTitle(111), "Grey field for clouding and tint", nullptr, -1, kNoSep, Select<111>, Current<111>, nullptr},
    {PanelTestCommand(112), Menu::Uniformity, kNoSep, PatternTitle(112), "Mid grey field for uniformity and tint", nullptr, -1, kNoSep, Select<112>, Current<112>, nullptr},
    {PanelTestCommand(113), Menu::Uniformity, kNoSep, PatternTitle(113), "Light grey field for uniformity and tint", nullptr, -1, kNoSep, Select<113>, Current<113>, nullptr},
    {PanelTestCommand(114), Menu::Tests, kSep  , PatternTitle(114), "Steps just above black; missing steps mean crushed blacks", nullptr, -1, kNoSep, Select<114>, Current<114>, nullptr},
    {PanelTestCommand(115), Menu::Tests, kNoSep, PatternTitle(115), "Steps just below white; missing steps mean clipped whites", nullptr, -1, kNoSep, Select<115>, Current<115>, nullptr},
    {PanelTestCommand(116), Menu::Tests, kNoSep, PatternTitle(116), "Squares against line patterns show the display's gamma", nullptr, -1, kNoSep, Select<116>, Current<116>, nullptr},
    {PanelTestCommand(117), Menu::Tests, kNoSep, PatternTitle(117), "Grey, red, green and blue ramps show banding", nullptr, -1, kNoSep, Select<117>, Current<117>, nullptr},
    {PanelTestCommand(118), Menu::Tests, kNoSep, PatternTitle(118), "Single pixel checkerboard shows flicker and scaling", nullptr, -1, kNoSep, Select<118>, Current<118>, nullptr},
    {PanelTestCommand(119), Menu::Tests, kNoSep, PatternTitle(119), "Single pixel columns show scaling and phase errors", nullptr, -1, kNoSep, Select<119>, Current<119>, nullptr},
    {PanelTestCommand(120), Menu::Tests, kNoSep, PatternTitle(120), "Single pixel rows show scaling and flicker", nullptr, -1, kNoSep, Select<120>, Current<120>, nullptr},
    {PanelTestCommand(121), Menu::Tests, kNoSep, PatternTitle(121), "A grid to the last pixel shows cropping and overscan", nullptr, -1, kNoSep, Select<121>, Current<121>, nullptr},
    {PanelTestCommand(122), Menu::Tests, kNoSep, PatternTitle(122), "Small text shows sharpness and scaling blur", nullptr, -1, kNoSep, Select<122>, Current<122>, nullptr},
    {PanelTestCommand(131), Menu::Motion, kNoSep, PatternTitle(131), "Squares moving 4, 8 and 16 pixels a frame show blur, ghosting and skipped frames", nullptr, -1, kNoSep, Select<131>, Current<131>, nullptr},
    {PanelTestCommand(132), Menu::Motion, kNoSep, PatternTitle(132), "A part lit in turn each frame; a photograph shows skipped and repeated frames", nullptr, -1, kNoSep, Select<132>, Current<132>, nullptr},
}};
// clang-format on

constexpr std::array<MenuTitle, 9> kMenuTitles = {{
    {Menu::File, "&File"},
    {Menu::View, "&View"},
    {Menu::Tests, "&Tests"},
    {Menu::SolidColour, "&Solid colour", Menu::Tests},
    {Menu::Uniformity, "&Uniformity", Menu::Tests},
    {Menu::Motion, "&Motion", Menu::Tests},
    {Menu::RGB, "&RGB"},
    {Menu::Options, "&Options"},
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
