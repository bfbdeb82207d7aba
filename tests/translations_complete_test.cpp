// Every text marked for translation has a translation in each language the program ships, both in
// the translators' .ts file and in the .qm the program loads.

#include <QDir>
#include <QFile>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <vector>

namespace {

// One message element of a .ts file. finished stays true unless the translation is typed
// unfinished, so a message without a translation element shows up by its empty text instead.
struct Message {
    QString context;
    QString source;
    QString translation;
    bool finished = true;
    bool plural = false;
};

// The messages lupdate keeps in a .ts file, less the ones no source marks any more.
std::vector<Message> ReadMessages(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + QStringLiteral(": cannot be read");
        return {};
    }
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    bool gone = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        // A context's name comes ahead of its messages, so the last one read applies to each
        // message until the next name.
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            messages.push_back(
                {context, {}, {}, true, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")});
            gone = false;
        } else if (name == QLatin1String("source") && !messages.empty()) {
            messages.back().source = xml.readElementText();
        } else if (name == QLatin1String("translation") && !messages.empty()) {
            // The type is used before readElementText moves the reader past the start tag that
            // holds it.
            const auto type = xml.attributes().value(QLatin1String("type"));
            gone = type == QLatin1String("vanished") || type == QLatin1String("obsolete");
            messages.back().finished = type != QLatin1String("unfinished");
            // A plural message holds its forms in child elements; their texts are joined here,
            // where the default mode would raise a parse error.
            messages.back().translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (gone)
                messages.pop_back();
        }
    }
    // A broken file still returns the messages read so far, so the caller must look at error
    // before using them.
    if (xml.hasError())
        error = path + QStringLiteral(": ") + xml.errorString();
    return messages;
}

class Translations : public ::testing::TestWithParam<const char*> {};

// Takes the .ts file as the list of what must be translated and asks the compiled .qm for each
// entry by context and source.
TEST_P(Translations, EveryMarkedTextIsTranslated)
{
    const QString language = QString::fromLatin1(GetParam());
    const QString sourceDir = qEnvironmentVariable("CALVORIN_SOURCE_DIR");
    const QString qmDir = qEnvironmentVariable("CALVORIN_TRANSLATIONS");
    ASSERT_FALSE(sourceDir.isEmpty() || qmDir.isEmpty()) << "CALVORIN_SOURCE_DIR and CALVORIN_TRANSLATIONS";

    QString error;
    const std::vector<Message> messages =
        ReadMessages(sourceDir + QStringLiteral("/translations/calvorin_") + language + QStringLiteral(".ts"), error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_FALSE(messages.empty()) << language.toStdString() << ": no marked text at all";

    QTranslator compiled;
    ASSERT_TRUE(compiled.load(QStringLiteral("calvorin_") + language, qmDir)) << language.toStdString();
    int missing = 0;
    for (const Message& message : messages) {
        // The byte arrays are named so that the pointers passed to translate stay valid through
        // the call.
        const QByteArray context = message.context.toUtf8(), source = message.source.toUtf8();
        // Texts with a count are looked up with one; the rest without.
        const QString loaded =
            compiled.translate(context.constData(), source.constData(), nullptr, message.plural ? 1 : -1);
        // translate gives an empty string for a text the .qm lacks, so an entry passes only when
        // both files have it. ADD_FAILURE does not stop the test, so one run lists every gap.
        if (!message.finished || message.translation.trimmed().isEmpty() || loaded.isEmpty()) {
            ++missing;
            ADD_FAILURE() << language.toStdString() << ": no translation of \"" << source.constData() << "\" ("
                          << context.constData() << ")";
        }
    }
    EXPECT_EQ(missing, 0) << language.toStdString() << ": " << missing << " of " << messages.size()
                          << " texts untranslated";
}

// The lambda ends each test's name with its language, such as
// EachLanguage/Translations.EveryMarkedTextIsTranslated/de.
INSTANTIATE_TEST_SUITE_P(EachLanguage, Translations, ::testing::Values("de", "fr", "es", "ru", "ja"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
