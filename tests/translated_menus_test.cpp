// The main window in each language the program ships: every item of every menu is translated,
// and no two items of one menu share an accelerator.

#include "app/main_frame.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

struct Item {
    QString menu; // the menu's path, "Tests > Motion"
    QString text;
};

// The items of a menu and of its submenus, each menu opened as a person would, so that a menu
// filled as it opens shows its items.
void Walk(QMenu* menu, const QString& path, std::vector<Item>& items)
{
    menu->popup(QPoint(0, 0));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(menu, 2000)) << "the menu never showed";
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || action->text().isEmpty())
            continue;
        items.push_back({path, action->text()});
        if (action->menu())
            Walk(action->menu(), path + QStringLiteral(" > ") + action->text(), items);
    }
    menu->hide();
}

std::vector<Item> MenuItems(const QString& language, std::unique_ptr<QTranslator>& translator)
{
    if (!language.isEmpty()) {
        translator = std::make_unique<QTranslator>();
        if (!translator->load(QStringLiteral("calvorin_") + language, qEnvironmentVariable("CALVORIN_TRANSLATIONS")))
            return {};
        QApplication::installTranslator(translator.get());
    }
    DisplaySettings settings;
    const auto frame = CMainFrame::Create(settings, 768);
    if (!frame)
        return {};
    frame->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(frame.get(), 5000)) << "the main window never showed";
    std::vector<Item> items;
    for (QAction* action : frame->menuBar()->actions()) {
        items.push_back({QString(), action->text()});
        if (action->menu())
            Walk(action->menu(), action->text(), items);
    }
    if (translator)
        QApplication::removeTranslator(translator.get());
    return items;
}

// A menu item's words a person reads, without its accelerator mark and its keys.
QString Words(const QString& text)
{
    QString words = text.section(QLatin1Char('\t'), 0, 0);
    words.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
    return words.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// True when the words hold English, less the names and units every language writes alike.
bool ReadsAsEnglish(const QString& words)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    static const QStringList names{QStringLiteral("SMPTE"), QStringLiteral("EBU"),      QStringLiteral("HD"),
                                   QStringLiteral("RGB"),   QStringLiteral("Calvorin"), QStringLiteral("Hz"),
                                   QStringLiteral("px"),    QStringLiteral("bit"),      QStringLiteral("bits")};
    for (auto match = word.globalMatch(words); match.hasNext();)
        if (!names.contains(match.next().captured()))
            return true;
    return false;
}

// Items a language writes exactly as English does: its own words, not texts left untranslated.
bool SpelledAlike(const QString& language, const QString& words)
{
    static const std::map<QString, QStringList> alike{
        {QStringLiteral("de"), {QStringLiteral("Cyan"), QStringLiteral("Magenta")}},
        {QStringLiteral("fr"),
         {QStringLiteral("Tests"), QStringLiteral("Options"), QStringLiteral("Cyan"), QStringLiteral("Magenta"),
          QStringLiteral("Gamma"), QStringLiteral("Inversion"), QStringLiteral("Chroma 4:4:4")}},
        {QStringLiteral("es"), {QStringLiteral("Monitor"), QStringLiteral("Magenta"), QStringLiteral("Gamma")}},
    };
    const auto found = alike.find(language);
    return found != alike.end() && found->second.contains(words);
}

// The letter after a single '&', lower-cased, or none.
QChar Accelerator(const QString& text)
{
    const QString label = text.section(QLatin1Char('\t'), 0, 0);
    for (qsizetype i = 0; i + 1 < label.size(); ++i) {
        if (label[i] != QLatin1Char('&'))
            continue;
        if (label[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return label[i + 1].toLower();
    }
    return {};
}

class TranslatedMenus : public ::testing::TestWithParam<const char*> {};

TEST_P(TranslatedMenus, NoItemLeftInEnglishAndNoAcceleratorShared)
{
    const QString language = QString::fromLatin1(GetParam());
    std::unique_ptr<QTranslator> none, translator;
    const std::vector<Item> english = MenuItems(QString(), none);
    const std::vector<Item> translated = MenuItems(language, translator);
    ASSERT_FALSE(english.empty());
    ASSERT_EQ(translated.size(), english.size()) << language.toStdString() << ": the menus differ in their items";

    // The monitors' own names are no text of the program.
    const auto monitorName = [](const QString& text) {
        for (const QScreen* screen : QGuiApplication::screens())
            if ((!screen->name().isEmpty() && text.contains(screen->name())) ||
                (!screen->model().isEmpty() && text.contains(screen->model())))
                return true;
        return false;
    };
    for (std::size_t i = 0; i < english.size(); ++i)
        if (translated[i].text == english[i].text && ReadsAsEnglish(Words(english[i].text)) &&
            !SpelledAlike(language, Words(english[i].text)) && !monitorName(english[i].text))
            ADD_FAILURE() << language.toStdString() << ": \"" << english[i].text.toStdString() << "\" in "
                          << english[i].menu.toStdString() << " is left in English";

    std::map<std::pair<QString, QChar>, QString> taken; // (menu, letter) -> the item that has it
    for (const Item& item : translated) {
        const QChar letter = Accelerator(item.text);
        if (letter.isNull())
            continue;
        const auto [at, fresh] = taken.emplace(std::pair(item.menu, letter), item.text);
        if (!fresh)
            ADD_FAILURE() << language.toStdString() << ": \"" << at->second.toStdString() << "\" and \""
                          << item.text.toStdString() << "\" share the accelerator " << QString(letter).toStdString()
                          << " in " << (item.menu.isEmpty() ? "the menu bar" : item.menu.toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, TranslatedMenus, ::testing::Values("de", "fr", "es", "ru", "ja"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
