/*
 * Fills the whole buffer with one colour, found by looking up the context's pattern number in a
 * table of 8-bit levels and passed through the channel masks.
 */
#include "render/panel/panel_context.h"
#include "render/pattern_catalogue.h"

#include <array>

namespace {

struct SolidField {
    std::int32_t pattern;
    int red, green, blue;
};

// The greys are 5, 10, 25, 50 and 75 % of 255, rounded.
constexpr std::array<SolidField, 13> kFields = {{
    {Pattern::White, 255, 255, 255},
    {Pattern::Black, 0, 0, 0},
    {Pattern::Red, 255, 0, 0},
    {Pattern::Green, 0, 255, 0},
    {Pattern::Blue, 0, 0, 255},
    {Pattern::Cyan, 0, 255, 255},
    {Pattern::Magenta, 255, 0, 255},
    {Pattern::Yellow, 255, 255, 0},
    {Pattern::Grey5, 13, 13, 13},
    {Pattern::Grey10, 26, 26, 26},
    {Pattern::Grey25, 64, 64, 64},
    {Pattern::Grey50, 128, 128, 128},
    {Pattern::Grey75, 191, 191, 191},
}};

} // namespace

void DrawSolidField(const PanelContext& context)
{
    // A number without a row in the table matches nothing, and the buffer keeps the pixels it had.
    for (const SolidField& field : kFields)
        if (field.pattern == context.pattern)
            context.target.FillRows(0, context.target.height, context.Masked(field.red, field.green, field.blue));
}
