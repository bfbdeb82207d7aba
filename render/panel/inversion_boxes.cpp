#include "render/panel/panel_context.h"
#include "render/panel/text_image.h"

#include <QCoreApplication>

#include <array>

// Inversion: a panel drives neighbouring sub-pixels with opposite polarity in one of a few fixed
// schemes. A pattern whose lit pixels follow the scheme puts all the charge on one side in every
// frame, and the panel flickers or crawls on it; each box shows one scheme's pattern. The level,
// 159, is where a polarity imbalance shows most on common panels, neither black nor white.

namespace {

constexpr int kLevel = 159;

// Whether a pixel is lit: x & 3 of its column (k) and its row y, in the picture's own coordinates,
// so a box's pattern does not depend on where the box starts.
using LitTest = bool (*)(int k, int y);

struct InversionBox {
    const char* name;
    Colour lit, dark;
    LitTest isLit;
};

constexpr Colour kGreyLit = RGB(kLevel, kLevel, kLevel), kBlack = RGB(0, 0, 0);

// Boxes in reading order: columns 0 to 2 of the upper row, then of the lower.
constexpr std::array<InversionBox, 6> kBoxes = {{
    {QT_TRANSLATE_NOOP("Inversion", "dot"), kGreyLit, kBlack, [](int k, int y) { return (k + y) % 2 == 0; }},
    {QT_TRANSLATE_NOOP("Inversion", "sub-pixel dot"), RGB(kLevel, 0, kLevel), RGB(0, kLevel, 0),
     [](int k, int y) { return (k + y) % 2 == 0; }},
    {QT_TRANSLATE_NOOP("Inversion", "column"), kGreyLit, kBlack, [](int k, int) { return k % 2 == 0; }},
    {QT_TRANSLATE_NOOP("Inversion", "row"), kGreyLit, kBlack, [](int, int y) { return y % 2 == 0; }},
    {QT_TRANSLATE_NOOP("Inversion", "2×1 dot"), kGreyLit, kBlack, [](int k, int y) { return (k / 2 + y) % 2 == 0; }},
    {QT_TRANSLATE_NOOP("Inversion", "1×2 dot"), kGreyLit, kBlack, [](int k, int y) { return (k + y / 2) % 2 == 0; }},
}};
constexpr int kColumns = 3, kRows = 2;

} // namespace

void DrawInversion(const PanelContext& context)
{
    const PixelBuffer& target = context.target;
    const int w = target.width, h = target.height;
    // Every pattern repeats every four rows and columns: each box's four rows of four pixels are
    // worked out once, and the rows are plain stores.
    std::uint32_t patterns[kBoxes.size()][4][4];
    for (std::size_t b = 0; b < kBoxes.size(); ++b) {
        const std::uint32_t lit = context.Masked(kBoxes[b].lit), dark = context.Masked(kBoxes[b].dark);
        for (int y = 0; y < 4; ++y)
            for (int k = 0; k < 4; ++k)
                patterns[b][y][k] = kBoxes[b].isLit(k, y) ? lit : dark;
    }
    for (int y = 0; y < h; ++y) {
        const int r = y < PartStart(1, kRows, h) ? 0 : 1;
        std::uint32_t* row = target.Row(y);
        for (int c = 0; c < kColumns; ++c)
            FillRepeating(row, PartStart(c, kColumns, w), PartStart(c + 1, kColumns, w),
                          patterns[r * kColumns + c][y % 4]);
    }
    if (!context.texts)
        return;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            PutLabel(target, QCoreApplication::translate("Inversion", kBoxes[r * kColumns + c].name),
                     PartStart(c, kColumns, w), PartStart(r, kRows, h), PartStart(c + 1, kColumns, w),
                     PartStart(r + 1, kRows, h));
}
