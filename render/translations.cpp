/*
 * Finds, loads and hands out the translations for the system's language. The other functions share
 * one pair of translators and go through LoadTranslations first, which fills the pair on the first
 * call and does nothing after that. TranslatedText asks the program's own translator directly,
 * which is why it works with no application object, and TranslatedWith puts arguments into its
 * result.
 */
#include "render/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <array>
#include <mutex>

namespace {

struct Loaded {
    QTranslator own;
    QTranslator qt;
    bool ownLoaded = false;
    bool qtLoaded = false;
};

Loaded& Translators()
{
    static Loaded* loaded = new Loaded; // never destroyed: the application may outlive main()'s locals
    return *loaded;
}

// English is the language the texts are written in.
bool WrittenLanguage(const QLocale& locale)
{
    const QStringList languages = locale.uiLanguages();
    if (languages.isEmpty())
        return true;
    // Only the most preferred language counts: with "en-GB" first and "de" second the texts stay
    // in English.
    const QString first = languages.first();
    return first == QLatin1String("C") || first == QLatin1String("en") || first.startsWith(QLatin1String("en-")) ||
           first.startsWith(QLatin1String("en_"));
}

} // namespace

QString TranslationsFolder()
{
    // Found without an application object: beside the program when it runs from the build tree,
    // under share/ when installed.
    const QString programFolder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    const std::array candidates{programFolder + QStringLiteral("/translations"),
                                programFolder + QStringLiteral("/../share/calvorin/translations")};
    // The German file stands for the whole set: a folder without it is passed over, even when it
    // holds other languages.
    for (const QString& folder : candidates)
        if (QDir(folder).exists(QStringLiteral("calvorin_de.qm")))
            return QDir::cleanPath(folder);
    return {};
}

void LoadTranslations()
{
    static std::once_flag once;
    // A second thread waits here until the first has finished loading, so the flags can be read
    // afterwards without a lock.
    std::call_once(once, [] {
        const QLocale locale = QLocale::system();
        if (WrittenLanguage(locale))
            return;
        Loaded& loaded = Translators();
        const QString folder = TranslationsFolder();
        if (!folder.isEmpty())
            loaded.ownLoaded = loaded.own.load(locale, QStringLiteral("calvorin"), QStringLiteral("_"), folder);
        loaded.qtLoaded = loaded.qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    });
}

void InstallTranslations()
{
    LoadTranslations();
    Loaded& loaded = Translators();
    // Qt searches the translator installed last first, so this order lets the program's own texts
    // win over Qt's.
    if (loaded.qtLoaded)
        QCoreApplication::installTranslator(&loaded.qt);
    if (loaded.ownLoaded)
        QCoreApplication::installTranslator(&loaded.own);
}

QString TranslatedText(const char* context, const char* source)
{
    LoadTranslations();
    Loaded& loaded = Translators();
    if (loaded.ownLoaded) {
        const QString text = loaded.own.translate(context, source);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(source);
}

std::string TranslatedWith(const char* context, const char* source, std::initializer_list<std::string_view> arguments)
{
    // Scanning byte by byte is sound in UTF-8, where '%' and the digits never occur inside a
    // longer character.
    const std::string text = TranslatedText(context, source).toStdString();
    std::string said;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        // "%3" gives index 2; with only two arguments it fails the size test and stays in the text
        // as written.
        if (text[i] == '%' && next >= '1' && next <= '9' && index < arguments.size()) {
            said += arguments.begin()[index];
            ++i;
        } else {
            said += text[i];
        }
    }
    return said;
}
