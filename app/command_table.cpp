#include "app/command_table.h"

#include "app/calvorin_app.h"
#include "app/dialogs/dialog_commands.h"
#include "app/main_frame.h"
#include "app/settings/preferences.h"
#include "render/pattern_catalogue.h"
#include "surfaces/calvorin_view.h"

#include <QCoreApplication>

#include <array>
#include <utility>

namespace {

using Context = CommandContext;

// Handlers and states, named so the table below reads as a list.
void Exit(Context& c) { c.frame.close(); }
void ToggleToolBar(Context& c) { c.frame.ShowToolBar(!c.frame.IsToolBarShown()); }
void ToggleStatusBar(Context& c) { c.frame.ShowStatusBar(!c.frame.IsStatusBarShown()); }
void FullScreen(Context& c) { c.view.OnViewFullScreen(); }
void Slideshow(Context& c) { c.frame.OnViewSlideshow(); }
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
void Exerciser(Context& c) { c.frame.OnTestsExerciser(); }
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
template <VideoRange range> bool RangeInForce(const Context& c) { return c.settings.range == range; }
// The Saw's 256 grey levels need more than a palette display offers.
bool SawAllowed(const Context& c) { return !c.settings.lowColour; }

constexpr bool kSep = true;
constexpr bool kNoSep = false;

// The menu each group of the pattern catalogue goes to, in the order the groups' items come, and
// whether a separator comes before the group's first item.
struct GroupMenu {
    PatternGroup group;
    Menu menu;
    bool separatorBefore;
};
constexpr std::array kGroupMenus = {
    GroupMenu{PatternGroup::SolidColour, Menu::SolidColour, kNoSep},
    GroupMenu{PatternGroup::Uniformity, Menu::Uniformity, kNoSep},
    GroupMenu{PatternGroup::Tests, Menu::Tests, kSep},
    GroupMenu{PatternGroup::Motion, Menu::Motion, kNoSep},
    GroupMenu{PatternGroup::Broadcast, Menu::Broadcast, kNoSep},
};

constexpr bool EveryGroupHasAMenu()
{
    for (const PatternInfo& row : kPatternTable) {
        bool found = row.group == PatternGroup::None;
        for (const GroupMenu& entry : kGroupMenus)
            found = found || entry.group == row.group;
        if (!found)
            return false;
    }
    return true;
}
static_assert(EveryGroupHasAMenu(), "a pattern group has no menu");

// A catalogue row's handler and check mark, one instance per row.
template <std::size_t row> void SelectRow(Context& c) { c.view.OnSelectPattern(kPatternTable[row].number); }
template <std::size_t row> bool CurrentRow(const Context& c) { return c.settings.pattern == kPatternTable[row].number; }
template <std::size_t... rows> constexpr auto RowHandlers(std::index_sequence<rows...>)
{
    return std::pair{std::array<void (*)(Context&), sizeof...(rows)>{SelectRow<rows>...},
                     std::array<bool (*)(const Context&), sizeof...(rows)>{CurrentRow<rows>...}};
}
constexpr auto kRowHandlers = RowHandlers(std::make_index_sequence<kPatternTable.size()>{});

// A catalogue row's item: its title, no toolbar button, checked while shown.
constexpr Command PatternCommand(std::size_t row, Menu menu, bool separatorBefore)
{
    const PatternInfo& pattern = kPatternTable[row];
    return {PanelTestCommand(pattern.number),
            menu,
            separatorBefore,
            pattern.title.data(),
            pattern.prompt,
            nullptr,
            -1,
            kNoSep,
            kRowHandlers.first[row],
            kRowHandlers.second[row],
            pattern.needsHighColour ? SawAllowed : nullptr};
}

template <std::size_t index> constexpr void AddGroup(Command* commands, std::size_t& count)
{
    constexpr GroupMenu entry = kGroupMenus[index];
    bool first = true;
    for (std::size_t row : GroupInMenuOrder<entry.group>()) {
        commands[count++] = PatternCommand(row, entry.menu, first && entry.separatorBefore);
        first = false;
    }
}

// The items of the pattern groups, group by group.
constexpr std::size_t kPatternCommandCount = [] {
    std::size_t count = 0;
    for (const GroupMenu& entry : kGroupMenus)
        count += GroupSize(entry.group);
    return count;
}();
template <std::size_t... groups> constexpr auto PatternCommands(std::index_sequence<groups...>)
{
    std::array<Command, kPatternCommandCount> commands{};
    std::size_t count = 0;
    (AddGroup<groups>(commands.data(), count), ...);
    return commands;
}

// clang-format off
constexpr auto kOwnCommands = std::to_array<Command>({
    // Menu texts carry "&" before their mnemonic ("&&" is one "&"), unique within their menu; the
    // tooltips of toolbar buttons are short and keep the same marks, which are dropped when shown.
    // id                      menu           menu sep  text                          prompt                                                         tooltip                  image  gap     run                       checked         enabled
    {ID_APP_EXIT,             Menu::File,    kNoSep, QT_TRANSLATE_NOOP("CommandTable", "E&xit"),                      QT_TRANSLATE_NOOP("CommandTable", "Quit the application; prompts to save documents"),              QT_TRANSLATE_NOOP("CommandTable", "Exit"),                  -1, kNoSep, Exit,                     nullptr,        nullptr},
    {ID_VIEW_TOOLBAR,         Menu::View,    kNoSep, QT_TRANSLATE_NOOP("CommandTable", "&Toolbar"),                   QT_TRANSLATE_NOOP("CommandTable", "Show or hide the toolbar"),                                     QT_TRANSLATE_NOOP("CommandTable", "Toggle ToolBar"),        -1, kNoSep, ToggleToolBar,            ToolBarShown,   nullptr},
    {ID_VIEW_STATUS_BAR,      Menu::View,    kNoSep, QT_TRANSLATE_NOOP("CommandTable", "&Status Bar"),                QT_TRANSLATE_NOOP("CommandTable", "Show or hide the status bar"),                                  QT_TRANSLATE_NOOP("CommandTable", "Toggle StatusBar"),      -1, kNoSep, ToggleStatusBar,          StatusBarShown, nullptr},
    {ID_VIEW_FULLSCREEN,      Menu::View,    kSep,   QT_TRANSLATE_NOOP("CommandTable", "&Full screen"),               QT_TRANSLATE_NOOP("CommandTable", "Press mouse or keyboard to return"),                            QT_TRANSLATE_NOOP("CommandTable", "View full screen"),       9, kSep,   FullScreen,               nullptr,        nullptr},
    {ID_VIEW_SLIDESHOW,       Menu::View,    kNoSep, QT_TRANSLATE_NOOP("CommandTable", "S&lideshow..."),              QT_TRANSLATE_NOOP("CommandTable", "Step through the patterns by themselves; Space pauses"),         nullptr,                 -1, kNoSep, Slideshow,                nullptr,        nullptr},
    //: Menu item: the function key that selects the pattern, then two spaces and its name
    {ID_VIEW_GRID,            Menu::View,    kSep,   QT_TRANSLATE_NOOP("CommandTable", "F1  Grid"),                   QT_TRANSLATE_NOOP("CommandTable", "Grid"),                                                         QT_TRANSLATE_NOOP("CommandTable", "Grid"),                   0, kNoSep, Select<Pattern::Grid>,         nullptr, nullptr},
    {ID_VIEW_GRID_CIRCLE,     Menu::View,    kNoSep, QT_TRANSLATE_NOOP("CommandTable", "F2  Grid + circle"),          QT_TRANSLATE_NOOP("CommandTable", "Grid + circle"),                                                QT_TRANSLATE_NOOP("CommandTable", "Grid + circle"),          1, kNoSep, Select<Pattern::GridCircle>,   nullptr, nullptr},
    {ID_VIEW_TESTCARD,        Menu::View,    kNoSep, QT_TRANSLATE_NOOP("CommandTable", "F3  Testcard"),               QT_TRANSLATE_NOOP("CommandTable", "Testcard"),                                                     QT_TRANSLATE_NOOP("CommandTable", "Testcard"),               2, kNoSep, Select<Pattern::Testcard>,     nullptr, nullptr},
    {ID_VIEW_COLORBAR75,      Menu::View,    kNoSep, QT_TRANSLATE_NOOP("CommandTable", "F4  Colorbar 75%"),           QT_TRANSLATE_NOOP("CommandTable", "Colorbar 75%"),                                                 QT_TRANSLATE_NOOP("CommandTable", "Colorbar 75%"),           3, kNoSep, Select<Pattern::Colorbar75>,   nullptr, nullptr},
    {ID_VIEW_COLORBAR100,     Menu::View,    kNoSep, QT_TRANSLATE_NOOP("CommandTable", "F5  Colorbar 100%"),          QT_TRANSLATE_NOOP("CommandTable", "Colorbar 100%"),                                                QT_TRANSLATE_NOOP("CommandTable", "Colorbar 100%"),          4, kNoSep, Select<Pattern::Colorbar100>,  nullptr, nullptr},
    {ID_VIEW_COLORBAR_GRAY,   Menu::View,    kNoSep, QT_TRANSLATE_NOOP("CommandTable", "F6  Colorbar + gray 75%"),    QT_TRANSLATE_NOOP("CommandTable", "Colorbar + gray 75%"),                                          QT_TRANSLATE_NOOP("CommandTable", "Colorbar + gray 75%"),    5, kNoSep, Select<Pattern::ColorbarGray>, nullptr, nullptr},
    {ID_VIEW_COLORBAR_RED,    Menu::View,    kNoSep, QT_TRANSLATE_NOOP("CommandTable", "F7  Colorbar + red 75%"),     QT_TRANSLATE_NOOP("CommandTable", "Colorbar + red 75%"),                                           QT_TRANSLATE_NOOP("CommandTable", "Colorbar + red 75%"),     6, kNoSep, Select<Pattern::ColorbarRed>,  nullptr, nullptr},
    {ID_VIEW_SAW,             Menu::View,    kNoSep, QT_TRANSLATE_NOOP("CommandTable", "F8  Saw"),                    QT_TRANSLATE_NOOP("CommandTable", "Saw"),                                                          QT_TRANSLATE_NOOP("CommandTable", "Saw"),                    7, kNoSep, Select<Pattern::Saw>,          nullptr, SawAllowed},
    //: Menu item: B&&W is black and white, "&&" shows one "&"
    {ID_VIEW_BW_BAR,          Menu::View,    kNoSep, QT_TRANSLATE_NOOP("CommandTable", "F9  B&&W Bar"),               QT_TRANSLATE_NOOP("CommandTable", "B&W Bar"),                                                      QT_TRANSLATE_NOOP("CommandTable", "B&&W Bar"),               8, kNoSep, Select<Pattern::BwBar>,        nullptr, nullptr},
    {ID_RGB_RED,              Menu::RGB,     kNoSep, QT_TRANSLATE_NOOP("CommandTable", "&Red"),                       QT_TRANSLATE_NOOP("CommandTable", "Toggles red on/off"),                                           QT_TRANSLATE_NOOP("CommandTable", "Red"),                   11, kSep,   Red,                      RedOn,          nullptr},
    {ID_RGB_GREEN,            Menu::RGB,     kNoSep, QT_TRANSLATE_NOOP("CommandTable", "&Green"),                     QT_TRANSLATE_NOOP("CommandTable", "Toggles green on/off"),                                         QT_TRANSLATE_NOOP("CommandTable", "Green"),                 12, kNoSep, Green,                    GreenOn,        nullptr},
    {ID_RGB_BLUE,             Menu::RGB,     kNoSep, QT_TRANSLATE_NOOP("CommandTable", "&Blue"),                      QT_TRANSLATE_NOOP("CommandTable", "Toggles blue on/off"),                                          QT_TRANSLATE_NOOP("CommandTable", "Blue"),                  13, kNoSep, Blue,                     BlueOn,         nullptr},
    {ID_OPTIONS_CHANGE_TEXT,  Menu::Options, kNoSep, QT_TRANSLATE_NOOP("CommandTable", "&Change text..."),            nullptr,                                                        nullptr,                 -1, kNoSep, ChangeText,               nullptr,        nullptr},
    {ID_OPTIONS_TEXT,         Menu::Options, kNoSep, QT_TRANSLATE_NOOP("CommandTable", "&Text"),                      QT_TRANSLATE_NOOP("CommandTable", "Toggles text on/off"),                                          QT_TRANSLATE_NOOP("CommandTable", "Text"),                  10, kSep,   Text,                     TextOn,         nullptr},
    {ID_OPTIONS_THICK_LINES,  Menu::Options, kNoSep, QT_TRANSLATE_NOOP("CommandTable", "&Line thickness"),            QT_TRANSLATE_NOOP("CommandTable", "Thick lines"),                                                  QT_TRANSLATE_NOOP("CommandTable", "Thick lines"),           -1, kNoSep, ThickLines,               ThickOn,        nullptr},
    {ID_VIDEO_FULL_RANGE,     Menu::VideoLevels, kNoSep, QT_TRANSLATE_NOOP("CommandTable", "&Full range (0–255)"), QT_TRANSLATE_NOOP("CommandTable", "Broadcast bars with black at 0 and white at 255, as a computer sends them"), nullptr, -1, kNoSep, SetRange<VideoRange::Full>, RangeInForce<VideoRange::Full>, nullptr},
    {ID_VIDEO_LIMITED_RANGE,  Menu::VideoLevels, kNoSep, QT_TRANSLATE_NOOP("CommandTable", "&Limited range (16–235)"), QT_TRANSLATE_NOOP("CommandTable", "Broadcast bars with black at 16 and white at 235, as video carries them"), nullptr, -1, kNoSep, SetRange<VideoRange::Limited>, RangeInForce<VideoRange::Limited>, nullptr},
    {ID_APP_ABOUT,            Menu::Help,    kNoSep, QT_TRANSLATE_NOOP("CommandTable", "&About calvorin..."),         QT_TRANSLATE_NOOP("CommandTable", "Display program information, version number and copyright"),   QT_TRANSLATE_NOOP("CommandTable", "About"),                 14, kSep,   About,                    nullptr,        nullptr},
    {ID_HELP_WELCOME,         Menu::Help,    kNoSep, QT_TRANSLATE_NOOP("CommandTable", "&Welcome..."),                nullptr,                                                        nullptr,                 -1, kNoSep, Welcome,                  nullptr,        nullptr},
    // Served like the other patterns, but nothing in the menus or on the toolbar issues it.
    {ID_VIEW_SWEEP,           Menu::None,    kNoSep, "",                           QT_TRANSLATE_NOOP("CommandTable", "Sweep"),                                                        QT_TRANSLATE_NOOP("CommandTable", "Sweep"),                 -1, kNoSep, Select<Pattern::Sweep>,       nullptr, nullptr},
});
// The Tests menu's own items, after the patterns' items.
constexpr auto kTestsCommands = std::to_array<Command>({
    {ID_TESTS_CHECKUP,        Menu::Tests,   kSep,   QT_TRANSLATE_NOOP("CommandTable", "&Checkup..."),                QT_TRANSLATE_NOOP("CommandTable", "Walk through the panel tests full screen, mark defects and save a report"), nullptr, -1, kNoSep, Checkup, nullptr, nullptr},
    {ID_TESTS_EXERCISER,      Menu::Tests,   kNoSep, QT_TRANSLATE_NOOP("CommandTable", "&Pixel exerciser..."),        QT_TRANSLATE_NOOP("CommandTable", "Flash a square through red, green, blue, white and black over stuck sub-pixels"), nullptr, -1, kNoSep, Exerciser, nullptr, nullptr},
});
// clang-format on

// Every command in menu order: the program's own, the patterns' items, then the Tests menu's own.
constexpr auto kCommands = [] {
    constexpr auto patterns = PatternCommands(std::make_index_sequence<kGroupMenus.size()>{});
    std::array<Command, kOwnCommands.size() + patterns.size() + kTestsCommands.size()> commands{};
    std::size_t count = 0;
    for (const Command& command : kOwnCommands)
        commands[count++] = command;
    for (const Command& command : patterns)
        commands[count++] = command;
    for (const Command& command : kTestsCommands)
        commands[count++] = command;
    return commands;
}();

constexpr std::array<MenuTitle, 11> kMenuTitles = {{
    //: Menu-bar titles and submenus: "&" marks the mnemonic, unique within the menu bar or its menu
    {Menu::File, QT_TRANSLATE_NOOP("CommandTable", "&File")},
    {Menu::View, QT_TRANSLATE_NOOP("CommandTable", "&View")},
    {Menu::Tests, QT_TRANSLATE_NOOP("CommandTable", "&Tests")},
    {Menu::SolidColour, QT_TRANSLATE_NOOP("CommandTable", "&Solid colour"), Menu::Tests},
    {Menu::Uniformity, QT_TRANSLATE_NOOP("CommandTable", "&Uniformity"), Menu::Tests},
    {Menu::Motion, QT_TRANSLATE_NOOP("CommandTable", "&Motion"), Menu::Tests},
    {Menu::Broadcast, QT_TRANSLATE_NOOP("CommandTable", "&Broadcast"), Menu::Tests},
    //: Menu title; RGB names the red, green and blue channels
    {Menu::RGB, QT_TRANSLATE_NOOP("CommandTable", "&RGB")},
    {Menu::Options, QT_TRANSLATE_NOOP("CommandTable", "&Options")},
    {Menu::VideoLevels, QT_TRANSLATE_NOOP("CommandTable", "&Video levels"), Menu::Options, true},
    {Menu::Help, QT_TRANSLATE_NOOP("CommandTable", "&Help")},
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

QString TranslatedCommandText(const Command& command, const char* stored)
{
    if (!stored)
        return {};
    // The patterns' items take their texts from the catalogue, which marks them in its own context.
    const bool fromCatalogue = command.id >= PanelTestCommand(0) && command.id < ID_TESTS_CHECKUP;
    return QCoreApplication::translate(fromCatalogue ? "Pattern" : "CommandTable", stored);
}

QString WithoutMnemonics(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i; // "&&" keeps its second "&", "&x" keeps the x
        shown += text[i];
    }
    return shown;
}
