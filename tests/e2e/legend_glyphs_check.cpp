// Checks that a panel test's legend, in the language of a .qm file, is translated and laid out
// with no missing glyph: every glyph the legend's fonts draw is one the font has, never the box a
// font draws for a character it lacks.
//
//   legend_glyphs_check FILE.qm PATTERN
//
// Prints the families the text was drawn with; ends with 1 when a text is untranslated or a glyph
// is missing.

#include "render/pattern_catalogue.h"
#include "render/text_hinting.h"

#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>
#include <QTranslator>

#include <cstdio>

namespace {

// The glyphs of the text in the font, with each character's glyph checked against the font it
// came from (Qt's fallback for the characters the legend's own font lacks).
bool AllGlyphsPresent(const QString& text, const QFont& font, QSet<QString>& families)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    bool present = true;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        families.insert(raw.familyName());
        for (const quint32 glyph : run.glyphIndexes())
            if (glyph == 0) {
                std::fprintf(stderr, "legend_glyphs_check: a missing glyph in %s, font %s\n", qPrintable(text),
                             qPrintable(raw.familyName()));
                present = false;
            }
        const QList<qsizetype> indexes = run.stringIndexes();
        for (const qsizetype index : indexes) {
            const QChar c = text.at(index);
            if (!c.isSpace() && !c.isSurrogate() && !raw.supportsCharacter(c)) {
                std::fprintf(stderr, "legend_glyphs_check: %s has no U+%04X\n", qPrintable(raw.familyName()),
                             c.unicode());
                present = false;
            }
        }
    }
    return present;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fputs("usage: legend_glyphs_check FILE.qm PATTERN\n", stderr);
        return 2;
    }
    QTranslator translator;
    const std::optional<std::int32_t> pattern = ParsePatternArgument(argv[2]);
    const PatternInfo* row = pattern ? FindPatternRow(*pattern) : nullptr;
    if (!translator.load(QString::fromLocal8Bit(argv[1])) || !row || !row->hint) {
        std::fprintf(stderr, "legend_glyphs_check: cannot load %s, or %s has no legend\n", argv[1], argv[2]);
        return 2;
    }
    struct Text {
        const char* context;
        const char* source;
        QFont font;
    };
    const Text texts[] = {{"Pattern", row->title.data(), LegendFont(20, true)},
                          {"Pattern", row->hint, LegendFont(14, false)},
                          {"Legend", ". A hides this", LegendFont(14, false)}};
    bool good = true;
    QSet<QString> families;
    for (const Text& text : texts) {
        const QString translated = translator.translate(text.context, text.source);
        if (translated.isEmpty() || translated == QString::fromUtf8(text.source)) {
            std::fprintf(stderr, "legend_glyphs_check: \"%s\" is not translated\n", text.source);
            good = false;
            continue;
        }
        good = AllGlyphsPresent(translated, text.font, families) && good;
    }
    std::printf("drawn with: %s\n", qPrintable(QStringList(families.values()).join(QStringLiteral(", "))));
    return good ? 0 : 1;
}
