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

#include <algorithm>
#include <cstdio>

namespace {

// The glyphs of the text laid out in the font: none is the missing glyph, and every character is in
// a font the line is drawn with (Qt's fallback for the characters the legend's own font lacks).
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
    }
    // Each character is one some font of the line has: Qt fell back to a font that has it.
    const QList<QGlyphRun> runs = layout.glyphRuns();
    for (const char32_t c : text.toUcs4()) {
        if (QChar::isSpace(c))
            continue;
        const bool has = std::any_of(runs.begin(), runs.end(),
                                     [c](const QGlyphRun& run) { return run.rawFont().supportsCharacter(c); });
        if (!has) {
            std::fprintf(stderr, "legend_glyphs_check: no font drawing the line has U+%04X\n", unsigned(c));
            present = false;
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
