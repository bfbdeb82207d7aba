/*
 * Makes and deletes the drawing objects of a ColourSet from one table, whose rows tie a member to
 * a kind of object and an unmasked colour. Create walks the table forwards and adds the font;
 * Delete takes the font first and walks the table backwards. An empty member holds kNoObject, and
 * that value is what lets a half-built set, or one whose scratch entries are already gone, be
 * cleaned up by the same Delete.
 */
#include "render/colour_set.h"

#include <array>

namespace {

enum class EntryKind { Brush, SolidPen, InsideFramePen, ThickPen };

// The pointer to member lets Create and Delete loop over the table instead of naming every handle.
// A new row needs kPenAndBrushCount raised with it: too many rows for the count do not compile,
// while too few leave spare rows with a null member pointer.
struct Entry {
    GdiObject ColourSet::*member;
    EntryKind kind;
    int red, green, blue; // levels before masking
};

constexpr int kThickPenWidth = 8; // logical units

// Creation order; deletion runs backwards through it.
constexpr std::array<Entry, ColourSet::kPenAndBrushCount> kEntries = {{
    {&ColourSet::brushGrey50, EntryKind::Brush, 0x7F, 0x7F, 0x7F},
    {&ColourSet::penGrey50, EntryKind::SolidPen, 0x7F, 0x7F, 0x7F},
    {&ColourSet::brushWhite, EntryKind::Brush, 0xFF, 0xFF, 0xFF},
    {&ColourSet::penWhite, EntryKind::SolidPen, 0xFF, 0xFF, 0xFF},
    {&ColourSet::penWhiteThick, EntryKind::ThickPen, 0xFF, 0xFF, 0xFF},
    {&ColourSet::brushBlack, EntryKind::Brush, 0, 0, 0},
    {&ColourSet::penBlack, EntryKind::SolidPen, 0, 0, 0},
    {&ColourSet::brushRed75, EntryKind::Brush, 0xBF, 0, 0},
    {&ColourSet::penRed75, EntryKind::InsideFramePen, 0xBF, 0, 0},
    {&ColourSet::brushRed100, EntryKind::Brush, 0xFF, 0, 0},
    {&ColourSet::penRed100, EntryKind::InsideFramePen, 0xFF, 0, 0},
    {&ColourSet::brushGreen75, EntryKind::Brush, 0, 0xBF, 0},
    {&ColourSet::penGreen75, EntryKind::SolidPen, 0, 0xBF, 0},
    {&ColourSet::brushGreen100, EntryKind::Brush, 0, 0xFF, 0},
    {&ColourSet::penGreen100, EntryKind::SolidPen, 0, 0xFF, 0},
    {&ColourSet::brushBlue75, EntryKind::Brush, 0, 0, 0xBF},
    {&ColourSet::penBlue75, EntryKind::SolidPen, 0, 0, 0xBF},
    {&ColourSet::brushBlue100, EntryKind::Brush, 0, 0, 0xFF},
    {&ColourSet::penBlue100, EntryKind::SolidPen, 0, 0, 0xFF},
    {&ColourSet::brushYellow75, EntryKind::Brush, 0xBF, 0xBF, 0},
    {&ColourSet::penYellow75, EntryKind::SolidPen, 0xBF, 0xBF, 0},
    {&ColourSet::brushYellow100, EntryKind::Brush, 0xFF, 0xFF, 0},
    {&ColourSet::penYellow100, EntryKind::SolidPen, 0xFF, 0xFF, 0},
    {&ColourSet::brushCyan75, EntryKind::Brush, 0, 0xBF, 0xBF},
    {&ColourSet::penCyan75, EntryKind::SolidPen, 0, 0xBF, 0xBF},
    {&ColourSet::brushCyan100, EntryKind::Brush, 0, 0xFF, 0xFF},
    {&ColourSet::penCyan100, EntryKind::SolidPen, 0, 0xFF, 0xFF},
    {&ColourSet::brushMagenta75, EntryKind::Brush, 0xBF, 0, 0xBF},
    {&ColourSet::penMagenta75, EntryKind::SolidPen, 0xBF, 0, 0xBF},
    {&ColourSet::brushMagenta100, EntryKind::Brush, 0xFF, 0, 0xFF},
    {&ColourSet::penMagenta100, EntryKind::SolidPen, 0xFF, 0, 0xFF},
    {&ColourSet::brushGrey20, EntryKind::Brush, 0x33, 0x33, 0x33},
    {&ColourSet::penGrey20, EntryKind::SolidPen, 0x33, 0x33, 0x33},
    {&ColourSet::brushGrey40, EntryKind::Brush, 0x66, 0x66, 0x66},
    {&ColourSet::penGrey40, EntryKind::SolidPen, 0x66, 0x66, 0x66},
    {&ColourSet::brushGrey60, EntryKind::Brush, 0x99, 0x99, 0x99},
    {&ColourSet::penGrey60, EntryKind::SolidPen, 0x99, 0x99, 0x99},
    {&ColourSet::brushGrey80, EntryKind::Brush, 0xCC, 0xCC, 0xCC},
    {&ColourSet::penGrey80, EntryKind::SolidPen, 0xCC, 0xCC, 0xCC},
    {&ColourSet::brushWhite75, EntryKind::Brush, 0xBF, 0xBF, 0xBF},
    {&ColourSet::penWhite75, EntryKind::SolidPen, 0xBF, 0xBF, 0xBF},
    // Each side-block pen is a shade lighter than its brush, so every block gets a thin border.
    {&ColourSet::brushSideBlue, EntryKind::Brush, 0x59, 0x8E, 0xA6},
    {&ColourSet::penSideBlue, EntryKind::InsideFramePen, 0x60, 0x98, 0xB0},
    {&ColourSet::brushSideOlive, EntryKind::Brush, 0x9E, 0xA6, 0x59},
    {&ColourSet::penSideOlive, EntryKind::InsideFramePen, 0xA8, 0xB0, 0x60},
    {&ColourSet::brushSideViolet, EntryKind::Brush, 0x68, 0x59, 0xA6},
    {&ColourSet::penSideViolet, EntryKind::InsideFramePen, 0x70, 0x60, 0xB0},
    {&ColourSet::brushSideTan, EntryKind::Brush, 0xA6, 0x71, 0x59},
    {&ColourSet::penSideTan, EntryKind::InsideFramePen, 0xB0, 0x78, 0x60},
    {&ColourSet::brushSideGreen, EntryKind::Brush, 0x59, 0xA6, 0x8E},
    {&ColourSet::penSideGreen, EntryKind::InsideFramePen, 0x60, 0xB0, 0x98},
    {&ColourSet::brushSideRose, EntryKind::Brush, 0xA6, 0x59, 0x78},
    {&ColourSet::penSideRose, EntryKind::InsideFramePen, 0xB0, 0x60, 0x80},
    {&ColourSet::penScratch, EntryKind::SolidPen, 0, 0, 0},
    {&ColourSet::brushScratch, EntryKind::Brush, 0, 0, 0},
}};

GdiObject CreateEntry(DrawingSurface& surface, const Entry& entry, ChannelMasks masks)
{
    // The mask is a bitwise AND per channel: with the green mask at 0, the 75 % yellow (0xBF,
    // 0xBF, 0) is created as red (0xBF, 0, 0).
    const Colour colour = masks.Apply(entry.red, entry.green, entry.blue);
    switch (entry.kind) {
    case EntryKind::Brush:
        return surface.CreateSolidBrush(colour);
    case EntryKind::SolidPen:
        return surface.CreatePen(PenStyle::Solid, 1, colour);
    case EntryKind::InsideFramePen:
        return surface.CreatePen(PenStyle::InsideFrame, 1, colour);
    case EntryKind::ThickPen:
        return surface.ExtCreatePen(kThickPenWidth, colour);
    }
    // Reached only by a kind outside the enumerators; Create takes the empty handle as a failure
    // and rolls back.
    return kNoObject;
}

FontSpec TextFont() { return {.height = 155, .weight = 400, .faceName = "Arial"}; }

// Takes the member by reference so that it can be emptied after the deletion; a second call on the
// same member then does nothing.
void DeleteEntry(DrawingSurface& surface, GdiObject& entry)
{
    if (entry != kNoObject)
        surface.DeleteObject(entry);
    entry = kNoObject;
}

} // namespace

// Expects an empty set: each member is overwritten without deleting what it held, so a filled set
// has to go through Delete first.
bool ColourSet::Create(DrawingSurface& surface, ChannelMasks masks)
{
    for (const Entry& entry : kEntries) {
        this->*entry.member = CreateEntry(surface, entry, masks);
        if (this->*entry.member == kNoObject) {
            // Delete can run over the whole table here because the members not reached yet are
            // still kNoObject. If brushWhite, the third row, fails, penGrey50 and then brushGrey50
            // are deleted.
            Delete(surface);
            return false;
        }
    }
    // The result is not checked, so true promises the pens and brushes but not the font.
    fontText = surface.CreateFont(TextFont());
    return true;
}

void ColourSet::Delete(DrawingSurface& surface)
{
    DeleteEntry(surface, fontText);
    for (auto entry = kEntries.rbegin(); entry != kEntries.rend(); ++entry)
        DeleteEntry(surface, this->*entry->member);
}

// No masks are applied here, unlike in Create: the colour reaches the surface as given, so the
// caller has to pass it already masked.
void ColourSet::ReplaceScratchPen(DrawingSurface& surface, Colour colour)
{
    DeleteEntry(surface, penScratch);
    penScratch = surface.CreatePen(PenStyle::Solid, 1, colour);
}

void ColourSet::ReplaceScratchBrush(DrawingSurface& surface, Colour colour)
{
    DeleteEntry(surface, brushScratch);
    brushScratch = surface.CreateSolidBrush(colour);
}

// Leaves the member empty, so the later Delete skips it and ReplaceScratchPen can still fill it
// again.
void ColourSet::DeleteScratchPen(DrawingSurface& surface) { DeleteEntry(surface, penScratch); }

void ColourSet::DeleteScratchBrush(DrawingSurface& surface) { DeleteEntry(surface, brushScratch); }
