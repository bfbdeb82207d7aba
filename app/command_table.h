#pragma once

#include "render/pattern_catalogue.h"

#include <QString>

#include <cstdint>
#include <span>

class CMainFrame;
class CCalvorinView;
struct DisplaySettings;

// Command ids: the program's own lie between 32771 and 32803, the others keep the numbers the
// classic framework gave its standard commands.
enum CommandId : std::uint16_t {
    ID_APP_EXIT = 57665,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
    ID_VIEW_FULLSCREEN = 32771,
    ID_VIEW_GRID = 32775,
    ID_VIEW_GRID_CIRCLE = 32789,
    ID_VIEW_TESTCARD = 32774,
    ID_VIEW_COLORBAR75 = 32786,
    ID_VIEW_COLORBAR100 = 32802,
    ID_VIEW_COLORBAR_GRAY = 32800,
    ID_VIEW_COLORBAR_RED = 32787,
    ID_VIEW_SAW = 32791,
    ID_VIEW_SWEEP = 32792,
    ID_VIEW_BW_BAR = 32798,
    ID_RGB_RED = 32782,
    ID_RGB_GREEN = 32783,
    ID_RGB_BLUE = 32784,
    ID_OPTIONS_CHANGE_TEXT = 32785,
    ID_OPTIONS_TEXT = 32795,
    ID_OPTIONS_THICK_LINES = 32796,
    ID_APP_ABOUT = 57664,
    ID_HELP_WELCOME = 32803,
    // The Tests menu: 33000 plus the pattern's number for the patterns' items (PanelTestCommand).
    ID_TESTS_CHECKUP = 33200,
    ID_TESTS_EXERCISER = 33201,
    // Options > Video levels.
    ID_VIDEO_FULL_RANGE = 33210,
    ID_VIDEO_LIMITED_RANGE = 33211,
    ID_VIEW_SLIDESHOW = 33220,
};

constexpr CommandId PanelTestCommand(std::int32_t pattern) { return static_cast<CommandId>(33000 + pattern); }
static_assert(PanelTestCommand(kPatternTable.back().number) < ID_TESTS_CHECKUP, "a pattern's command id is taken");

enum class Menu {
    None,
    File,
    View,
    RGB,
    Options,
    Help,
    Tests,
    SolidColour,
    Uniformity,
    Motion,
    Broadcast,
    VideoLevels
};

// What a command's handler and its state functions work on.
struct CommandContext {
    CMainFrame& frame;
    CCalvorinView& view;
    DisplaySettings& settings;
};

// One command as the menu, the toolbar, the status bar and the tooltips show it. The texts keep
// the classic conventions: in menu texts "&" marks the mnemonic and "&&" is one ampersand; the
// tooltip is stored the same way, the status prompt literally. Menu texts and prompts are UTF-8.
struct Command {
    CommandId id;
    Menu menu;             // Menu::None: reached by no menu item
    bool separatorBefore;  // in its menu
    const char* text;      // menu item
    const char* prompt;    // status bar; nullptr leaves the pane empty
    const char* tooltip;   // shown only by a toolbar button
    int image;             // index in the toolbar's image strip; -1: no button
    bool toolbarGapBefore; // a separator before the button
    void (*run)(CommandContext&);
    bool (*checked)(const CommandContext&); // nullptr: never checked
    bool (*enabled)(const CommandContext&); // nullptr: always enabled
};

// Every command, in menu order, the menus in menu-bar order.
std::span<const Command> Commands();

const Command* FindCommand(CommandId id);

// The menu bar's titles, in order, with their mnemonics; a submenu names the menu it opens from,
// where it comes before that menu's own items.
struct MenuTitle {
    Menu menu;
    const char* title;
    Menu parent = Menu::None; // Menu::None: on the menu bar
    bool radio = false;       // its items are a choice of one, shown with radio marks
};
std::span<const MenuTitle> MenuTitles();

// The toolbar: its buttons take the strip's images one after the other.
constexpr int kToolbarImageCount = 15;
constexpr int kToolbarImageWidth = 16;
constexpr int kToolbarImageHeight = 15;
constexpr int kToolbarButtonWidth = 23;
constexpr int kToolbarButtonHeight = 22;
constexpr unsigned kToolbarGround = 0xFFC0C0C0; // the strip's button-face grey

// The View menu's Monitor submenu, right after Full screen. Its items follow the screens as they
// come and go, so they are made from these texts rather than listed above: the first item, every
// monitor, then one radio item per monitor, whose prompt names what the monitor does with the pattern's pixels.
struct MonitorMenuTexts {
    const char* title;
    const char* titlePrompt;
    const char* defaultItem;
    const char* defaultPrompt;
    const char* monitorPrompt;  // %1: the monitor's connector name
    const char* oneToOneSuffix; // appended to the monitor's prompt when it shows pixels 1:1
    const char* scaledSuffix;   // ... when it is scaled; %1: the factor
    const char* scalingUnknownSuffix;
    const char* everyItem; // after the first item: one window on each monitor at once
    const char* everyPrompt;
};
constexpr MonitorMenuTexts kMonitorMenu = {
    //: Submenu of View; "&" marks the mnemonic
    .title = QT_TRANSLATE_NOOP("CommandTable", "&Monitor"),
    .titlePrompt = QT_TRANSLATE_NOOP("CommandTable", "Choose the monitor that full screen opens on"),
    //: Item of the Monitor submenu; "&" marks the mnemonic
    .defaultItem = QT_TRANSLATE_NOOP("CommandTable", "&Where the main window is"),
    .defaultPrompt = QT_TRANSLATE_NOOP("CommandTable", "Full screen opens on the monitor that shows the main window"),
    //: Status bar prompt of a monitor's item; %1 is the monitor's connector name (HDMI-1, DP-2...)
    .monitorPrompt = QT_TRANSLATE_NOOP("CommandTable", "Full screen on %1"),
    //: Appended to "Full screen on %1"
    .oneToOneSuffix = QT_TRANSLATE_NOOP("CommandTable", "; its pixels show 1:1"),
    //: Appended to "Full screen on %1"; %1 is the scaling factor, such as 1.5
    .scaledSuffix = QT_TRANSLATE_NOOP("CommandTable", "; it scales by \u00d7%1, so fine detail blurs"),
    //: Appended to "Full screen on %1"
    .scalingUnknownSuffix = QT_TRANSLATE_NOOP("CommandTable", "; whether it scales is not known"),
    //: Item of the Monitor submenu; "&" marks the mnemonic
    .everyItem = QT_TRANSLATE_NOOP("CommandTable", "&Every monitor"),
    .everyPrompt =
        QT_TRANSLATE_NOOP("CommandTable", "Full screen opens on every monitor at once, each in its own pixels"),
};

// "Ready": what the status bar shows while nothing is highlighted.
//: Status bar, while no menu item or button is highlighted
constexpr const char* kIdlePrompt = QT_TRANSLATE_NOOP("CommandTable", "Ready");

// A command's menu text, prompt or tooltip (one of its own fields, as stored) in the user's
// language; empty for none.
QString TranslatedCommandText(const Command& command, const char* stored);

// A stored text as a tooltip shows it: mnemonic marks dropped, "&&" turned into one "&".
QString WithoutMnemonics(const QString& text);
