#include "render/panel/panel_context.h"
#include "render/panel/text_image.h"

#include <algorithm>
#include <array>

// Chroma 4:4:4: a signal that carries colour at less than full resolution (as a television often
// takes it) shares one colour between neighbouring pixels. White on black keeps every pixel, so
// text and stripes in the coloured pairs blur where the same in white and black stays sharp.

namespace {

struct ColourPair {
    Colour ink, ground; // a and b
};
constexpr std::array<ColourPair, 7> kPairs = {{
    {RGB(255, 255, 255), RGB(0, 0, 0)},
    {RGB(255, 0, 0), RGB(0, 0, 255)},
    {RGB(255, 0, 0), RGB(0, 255, 0)},
    {RGB(0, 255, 0), RGB(0, 0, 255)},
    {RGB(255, 0, 255), RGB(0, 255, 0)},
    {RGB(255, 255, 0), RGB(0, 0, 255)},
    {RGB(0, 255, 255), RGB(255, 0, 0)},
}};

constexpr const char* kSentence = "The quick brown fox jumps over the lazy dog 0123456789 ";
constexpr int kSmallestText = 10, kLargestText = 16;
// Rows at the top and the bottom of a band that no glyph touches, so the bands' edges stay clean.
constexpr int kClearRows = 2;

// A line's height and the sentence's advance at each size, measured once: the fonts do not change
// while the program runs, and measuring at every paint would cost more than the fill.
struct SentenceMetrics {
    int lineHeight = 0, advance = 1;
};
const std::array<SentenceMetrics, kLargestText + 1>& MetricsBySize()
{
    static const auto metrics = [] {
        std::array<SentenceMetrics, kLargestText + 1> bySize{};
        for (int size = kSmallestText; size <= kLargestText; ++size)
            bySize[size] = {TextLineHeight({size, false}),
                            std::max(1, TextAdvance(QString::fromLatin1(kSentence), {size, false}))};
        return bySize;
    }();
    return metrics;
}

// The largest text, without anti-aliasing, whose line fits a band with its clear rows; 0 where
// none does.
int TextSizeForBand(int bandHeight)
{
    for (int size = kLargestText; size >= kSmallestText; --size)
        if (MetricsBySize()[size].lineHeight <= bandHeight - 2 * kClearRows)
            return size;
    return 0;
}

// The sentence again and again, to at least the width.
QString RepeatedSentence(int width, int size)
{
    return QString::fromLatin1(kSentence).repeated(width / MetricsBySize()[size].advance + 1);
}

// The line of text is part of the test, drawn whatever the texts setting: only ink and ground.
void DrawTextBand(const PanelContext& context, int top, int bottom, std::uint32_t ink, std::uint32_t ground)
{
    const PixelBuffer& target = context.target;
    const int size = TextSizeForBand(bottom - top);
    if (size == 0) {
        target.FillRows(top, bottom, ground);
        return;
    }
    // The line is as wide as the picture, so its rows are written once, by the text alone.
    const QImage line = TextImage(RepeatedSentence(target.width, size), {size, false}, target.width);
    const int lineTop = top + (bottom - top - line.height()) / 2;
    target.FillRows(top, lineTop, ground);
    PutTextInTwoColours(target, line, 0, lineTop, ink, ground);
    target.FillRect(line.width(), lineTop, target.width, lineTop + line.height(), ground);
    target.FillRows(lineTop + line.height(), bottom, ground);
}

} // namespace

void DrawChroma444(const PanelContext& context)
{
    const PixelBuffer& target = context.target;
    const int w = target.width, h = target.height;
    const int textBottom = h / 2;
    const int stripesMiddle = textBottom + (h - textBottom) / 2;
    const int pairs = static_cast<int>(kPairs.size());
    std::array<std::uint32_t, kPairs.size()> ink{}, ground{};
    for (int i = 0; i < pairs; ++i) {
        ink[i] = context.Masked(kPairs[i].ink);
        ground[i] = context.Masked(kPairs[i].ground);
    }
    for (int j = 0; j < pairs; ++j)
        DrawTextBand(context, PartStart(j, pairs, textBottom), PartStart(j + 1, pairs, textBottom), ink[j], ground[j]);
    // Below, a column per pair: one-pixel columns (horizontal subsampling merges them), then
    // one-pixel rows (vertical subsampling, 4:2:0, merges those).
    for (int y = textBottom; y < h; ++y) {
        std::uint32_t* row = target.Row(y);
        for (int i = 0; i < pairs; ++i) {
            const int x0 = PartStart(i, pairs, w), x1 = PartStart(i + 1, pairs, w);
            if (y < stripesMiddle)
                FillAlternating(row, x0, x1, ink[i], ground[i]);
            else
                FillSpan(row + x0, x1 - x0, y % 2 == 0 ? ink[i] : ground[i]);
        }
    }
}
