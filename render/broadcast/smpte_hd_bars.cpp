#include "render/broadcast/broadcast_bars.h"
#include "render/broadcast/runs.h"

#include <array>
#include <cstdint>

namespace {

// The columns are laid out in units of a 56th of the width: the side panels are 7 units (an
// eighth), each bar 6 units, so bar k starts at round(W * (7 + 6k) / 56) whatever the width.
int Column(int width, int units) { return static_cast<int>(RoundedQuotient(std::int64_t{width} * units, 56)); }
int Row(int height, int twelfths) { return static_cast<int>(RoundedQuotient(std::int64_t{height} * twelfths, 12)); }

} // namespace

void FillSmpteHdBars(const BarsContext& context)
{
    using namespace VideoLevel;
    const PixelBuffer& target = context.target;
    const int w = target.width, h = target.height;
    std::array<int, 8> x{};
    for (int k = 0; k < 8; ++k)
        x[k] = Column(w, 7 + 6 * k);
    const int y1 = Row(h, 7), y2 = Row(h, 8), y3 = Row(h, 9);

    const std::uint32_t grey40 = context.Grey(kGrey40), grey15 = context.Grey(kGrey15);
    const std::uint32_t black = context.Grey(kBlack), white = context.Grey(kWhite);
    FillBand(target, 0, y1,
             std::array<Run, 9>{{{x[0], grey40},
                                 {x[1], context.Grey(kBars75)},
                                 {x[2], context.Level(kBars75, kBars75, kBlack)},
                                 {x[3], context.Level(kBlack, kBars75, kBars75)},
                                 {x[4], context.Level(kBlack, kBars75, kBlack)},
                                 {x[5], context.Level(kBars75, kBlack, kBars75)},
                                 {x[6], context.Level(kBars75, kBlack, kBlack)},
                                 {x[7], context.Level(kBlack, kBlack, kBars75)},
                                 {w, grey40}}});
    FillBand(target, y1, y2,
             std::array<Run, 4>{{{x[0], context.Level(kBlack, kWhite, kWhite)},
                                 {x[1], white},
                                 {x[7], context.Grey(kBars75)},
                                 {w, context.Level(kBlack, kBlack, kWhite)}}});

    // The ramp row is worked out once and copied down: its ramp takes a division per column.
    if (y2 < y3) {
        FillBand(target, y2, y2 + 1,
                 std::array<Run, 5>{{{x[0], context.Level(kWhite, kWhite, kBlack)},
                                     {x[1], black},
                                     {x[6], black},
                                     {x[7], white},
                                     {w, context.Level(kWhite, kBlack, kBlack)}}});
        // From black at its first column to white at its last, exactly.
        const int rampWidth = x[6] - x[1];
        std::uint32_t* row = target.Row(y2);
        for (int i = 0; i < rampWidth; ++i) {
            const int level =
                rampWidth > 1 ? LevelCode(context.range, i, rampWidth - 1) : LevelCode(context.range, 0, 1);
            row[x[1] + i] = PixelValue(context.masks.Grey(level));
        }
        for (int y = y2 + 1; y < y3; ++y)
            target.CopyRow(y, row);
    }

    // The black-level row: around the 100 % white patch, 0 % black, and in it the -2 %, +2 % and
    // +4 % stripes a display's black level is set by. In full range -2 % is black like 0 %.
    FillBand(target, y3, h,
             std::array<Run, 11>{{{x[0], grey15},
                                  {Column(w, 16), black},
                                  {Column(w, 28), white},
                                  {Column(w, 33), black},
                                  {Column(w, 35), context.Grey(kMinus2)},
                                  {Column(w, 37), black},
                                  {Column(w, 39), context.Grey(kPlus2)},
                                  {Column(w, 41), black},
                                  {Column(w, 43), context.Grey(kPlus4)},
                                  {x[7], black},
                                  {w, grey15}}});
}
