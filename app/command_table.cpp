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

// A pattern's handler and check mark, one instance per pattern.
template <std::int32_t pattern> void Select(Context& c) { c.view.OnSelectPattern(pattern); }
template <std::int32_t pattern> bool Current(const Context& c) { return c.settings.pattern == pattern; }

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

// A classic pattern's texts, made from its catalogue row: the View menu's item "F1  Grid" (empty
// for a pattern without an F key) and the tooltip carry the title with "&" doubled, so that it shows
// as itself; the status prompt is the title as it is.
template <std::int32_t pattern> struct ClassicTexts {
    static constexpr const PatternInfo& row = kPatternTable[FindPatternIndex(pattern)];
    static constexpr std::size_t kEscapedSize = [] {
        std::size_t size = 0;
        for (char c : row.title)
            size += c == '&' ? 2 : 1;
        return size;
    }();
    static constexpr auto tooltip = [] {
        std::array<char, kEscapedSize + 1> escaped{};
        std::size_t at = 0;
        for (char c : row.title) {
            escaped[at++] = c;
            if (c == '&')
                escaped[at++] = c;
        }
        return escaped;
    }();
    static constexpr auto text = [] {
        static_assert(row.functionKey >= 0 && row.functionKey <= 9);
        std::array<char, kEscapedSize + 5> item{};
        if (row.functionKey == 0)
            return item;
        item[0] = 'F';
        item[1] = static_cast<char>('0' + row.functionKey);
        item[2] = item[3] = ' ';
        for (std::size_t i = 0; i < kEscapedSize; ++i)
            item[4 + i] = tooltip[i];
        return item;
    }();
};

// A classic pattern's command: its texts from the catalogue, a toolbar button, never checked.
template <std::int32_t pattern>
constexpr Command ClassicCommand(CommandId id, Menu menu, bool separatorBefore, int image)
{
    using Texts = ClassicTexts<pattern>;
    static_assert(Texts::row.family == PatternFamily::Classic);
    return {.id = id,
            .menu = menu,
            .separatorBefore = separatorBefore,
            .text = Texts::text.data(),
            .prompt = Texts::row.title.data(), // every title is a whole string literal
            .tooltip = Texts::tooltip.data(),
            .image = image,
            .toolbarGapBefore = kNoSep,
            .run = Select<pattern>,
            .checked = nullptr,
            .enabled = Texts::row.needsHighColour ? SawAllowed : nullptr};
}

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

// A catalogue row's item: its title, no toolbar button, checked while shown.
template <std::size_t row> constexpr Command PatternCommand(Menu menu, bool separatorBefore)
{
    constexpr const PatternInfo& pattern = kPatternTable[row];
    return {.id = PanelTestCommand(pattern.number),
            .menu = menu,
            .separatorBefore = separatorBefore,
            .text = pattern.title.data(),
            .prompt = pattern.prompt,
            .tooltip = nullptr,
            .image = -1,
            .toolbarGapBefore = kNoSep,
            .run = Select<pattern.number>,
            .checked = Current<pattern.number>,
            .enabled = pattern.needsHighColour ? SawAllowed : nullptr};
}

template <std::size_t index, std::size_t... positions>
constexpr void AddGroup(Command* commands, std::size_t& count, std::index_sequence<positions...>)
{
    constexpr GroupMenu entry = kGroupMenus[index];
    constexpr auto rows = GroupInMenuOrder<entry.group>();
    ((commands[count++] = PatternCommand<rows[positions]>(entry.menu, positions == 0 && entry.separatorBefore)), ...);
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
    (AddGroup<groups>(commands.data(), count, std::make_index_sequence<GroupSize(kGroupMenus[groups].group)>{}), ...);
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
    ClassicCommand<Pattern::Grid>(ID_VIEW_GRID, Menu::View, kSep, 0),
    ClassicCommand<Pattern::GridCircle>(ID_VIEW_GRID_CIRCLE, Menu::View, kNoSep, 1),
    ClassicCommand<Pattern::Testcard>(ID_VIEW_TESTCARD, Menu::View, kNoSep, 2),
    ClassicCommand<Pattern::Colorbar75>(ID_VIEW_COLORBAR75, Menu::View, kNoSep, 3),
    ClassicCommand<Pattern::Colorbar100>(ID_VIEW_COLORBAR100, Menu::View, kNoSep, 4),
    ClassicCommand<Pattern::ColorbarGray>(ID_VIEW_COLORBAR_GRAY, Menu::View, kNoSep, 5),
    ClassicCommand<Pattern::ColorbarRed>(ID_VIEW_COLORBAR_RED, Menu::View, kNoSep, 6),
    ClassicCommand<Pattern::Saw>(ID_VIEW_SAW, Menu::View, kNoSep, 7),
    ClassicCommand<Pattern::BwBar>(ID_VIEW_BW_BAR, Menu::View, kNoSep, 8),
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
    ClassicCommand<Pattern::Sweep>(ID_VIEW_SWEEP, Menu::None, kNoSep, -1),
});
// clang-format on

// The View menu lists the F-key patterns in the order of their keys, every one of them.
constexpr bool ClassicRowsFollowTheKeys()
{
    int next = 1;
    for (const Command& command : kOwnCommands)
        if (command.menu == Menu::View && command.text[0] == 'F' && command.text[1] >= '1' && command.text[1] <= '9') {
            if (command.text[1] - '0' != next)
                return false;
            ++next;
        }
    int keys = 0;
    for (const PatternInfo& row : kPatternTable)
        keys += row.functionKey != 0 ? 1 : 0;
    return next - 1 == keys;
}
static_assert(ClassicRowsFollowTheKeys(), "the View menu's pattern items are out of step with the F keys");

// clang-format off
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

namespace {

// "&" doubled, so that a title shows as itself in a menu item or a tooltip.
QString WithAmpersandsShown(const QString& title)
{
    QString shown = title;
    return shown.replace(u'&', QStringLiteral("&&"));
}

// A classic pattern's item, tooltip or prompt, made from its catalogue title ("F1  Grid", the
// title with "&" doubled, the title): the same made from the title's translation. Empty for a
// text that is none of them.
QString TranslatedClassicText(std::string_view stored)
{
    for (const PatternInfo& row : AllPatterns()) {
        if (row.family != PatternFamily::Classic)
            continue;
        const QString title = QString::fromUtf8(row.title.data(), static_cast<qsizetype>(row.title.size()));
        const QString translated = QCoreApplication::translate("Pattern", std::string(row.title).c_str());
        const QString text = QString::fromUtf8(stored.data(), static_cast<qsizetype>(stored.size()));
        if (text == title)
            return translated;
        if (text == WithAmpersandsShown(title))
            return WithAmpersandsShown(translated);
        const QString key = QStringLiteral("F%1  ").arg(row.functionKey);
        if (row.functionKey > 0 && text == key + WithAmpersandsShown(title))
            return key + WithAmpersandsShown(translated);
    }
    return {};
}

} // namespace

QString TranslatedCommandText(const Command& command, const char* stored)
{
    if (!stored)
        return {};
    // The patterns' items take their texts from the catalogue, which marks them in its own context.
    const bool fromCatalogue = command.id >= PanelTestCommand(0) && command.id < ID_TESTS_CHECKUP;
    if (fromCatalogue)
        return QCoreApplication::translate("Pattern", stored);
    if (const QString classic = TranslatedClassicText(stored); !classic.isEmpty())
        return classic;
    return QCoreApplication::translate("CommandTable", stored);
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
