#include "render/panel/panel_context.h"

#include <array>

namespace {

struct SolidField {
    std::int32_t pattern;
    int red, green, blue;
};

// The greys are 5, 10, 25, 50 and 75 % of 255, rounded.
constexpr std::array<SolidField, 13> kFields = {{
    {101, 255, 255, 255},
    {102, 0, 0, 0},
    {103, 255, 0, 0},
    {104, 0, 255, 0},
    {105, 0, 0, 255},
    {106, 0, 255, 255},
    {107, 255, 0, 255},
    {108, 255, 255, 0},
    {109, 13, 13, 13},
    {110, 26, 26, 26},
    {111, 64, 64, 64},
    {112, 128, 128, 128},
    {113, 191, 191, 191},
}};

} // namespace

void DrawSolidField(const PanelContext& context)
{
    for (const SolidField& field : kFields)
        if (field.pattern == context.pattern)
            context.target.FillRows(0, context.target.height, context.Masked(field.red, field.green, field.blue));
}
