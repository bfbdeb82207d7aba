#include "render/deferred_fills.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// 32-byte copies are compiled in beside the 16-byte ones and chosen when the program runs.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define CALVORIN_X86_AVX2 1
#include <immintrin.h>
#endif

namespace {

// Short runs are written in place: the narrow columns of lines and outlines come by the
// thousand, and a library call costs more than the pixels. Longer ones use wmemset, which fills
// 32-bit units with the widest stores the processor has, chosen when the program starts.
constexpr std::int64_t kShortRun = 16;

void FillPixels(std::uint32_t* pixels, std::int64_t count, std::uint32_t value)
{
    static_assert(sizeof(wchar_t) == sizeof(std::uint32_t));
    if (count <= kShortRun) {
        for (std::int64_t i = 0; i < count; ++i)
            pixels[i] = value;
        return;
    }
    std::wmemset(reinterpret_cast<wchar_t*>(pixels), static_cast<wchar_t>(value), static_cast<std::size_t>(count));
}

// The values come from a buffer of one row's width that stays in the cache. The library's copy
// writes such a row a fifth slower than a fill on the processors measured; 16-byte loads and
// stores of our own come closer, and 32-byte ones, where the processor has them, closer still.
void CopyPixelsSse(std::uint32_t* pixels, const std::uint32_t* values, std::int64_t count)
{
    std::int64_t i = 0;
#if defined(__SSE2__)
    for (; i + 16 <= count; i += 16)
        for (std::int64_t k = i; k < i + 16; k += 4)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + k),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(values + k)));
#else
    if (count > kShortRun) {
        std::memcpy(pixels, values, static_cast<std::size_t>(count) * sizeof(std::uint32_t));
        return;
    }
#endif
    for (; i < count; ++i)
        pixels[i] = values[i];
}

#if defined(CALVORIN_X86_AVX2)
__attribute__((target("avx2"))) void CopyPixelsAvx2(std::uint32_t* pixels, const std::uint32_t* values,
                                                    std::int64_t count)
{
    std::int64_t i = 0;
    for (; i + 16 <= count; i += 16)
        for (std::int64_t k = i; k < i + 16; k += 8)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels + k),
                                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(values + k)));
    for (; i < count; ++i)
        pixels[i] = values[i];
}
#endif

using CopyFunction = void (*)(std::uint32_t*, const std::uint32_t*, std::int64_t);

// Chosen once, by what the processor running the program can do.
CopyFunction ChooseCopy()
{
#if defined(CALVORIN_X86_AVX2)
    if (__builtin_cpu_supports("avx2"))
        return CopyPixelsAvx2;
#endif
    return CopyPixelsSse;
}

CopyFunction RowCopy()
{
    static const CopyFunction copy = ChooseCopy();
    return copy;
}

} // namespace

void DeferredFills::SetTarget(std::uint32_t* pixels, int width, int height, int stride)
{
    Flush();
    pixels_ = pixels;
    width_ = width;
    height_ = height;
    stride_ = stride;
}

void DeferredFills::SetDeferred(bool on)
{
    Flush();
    deferred_ = on;
}

void DeferredFills::WriteAtOnce(std::int64_t x0, std::int64_t x1, std::int64_t y0, std::int64_t y1, std::uint32_t value)
{
    for (std::int64_t y = y0; y < y1; ++y)
        FillPixels(Row(y) + x0, x1 - x0, value);
}

// A fill on the rows of the waiting columns has joined them already; a fill taller than wide
// starts a new batch; anything else closes the batch first, so the list always holds the fills in
// the order they were made.
void DeferredFills::FillOtherwise(std::int64_t x0, std::int64_t x1, std::int64_t y0, std::int64_t y1,
                                  std::uint32_t value)
{
    if (!deferred_) {
        WriteAtOnce(x0, x1, y0, y1, value);
        return;
    }
    if (y1 - y0 > x1 - x0) {
        CloseColumnBatch();
        StartColumnBatch(x0, x1, y0, y1, value);
        return;
    }
    CloseColumnBatch();
    const PendingFill fill{.x0 = x0, .x1 = x1, .y0 = y0, .y1 = y1, .value = value};
    if (x0 == 0 && y0 == 0 && x1 == width_ && y1 == height_) {
        // Nothing waiting would show under a fill of the whole buffer.
        pending_.clear();
        values_.clear();
    } else if ((x1 - x0) * (y1 - y0) >= std::int64_t{width_} * height_ / 8) {
        HideUnder(fill);
    }
    pending_.push_back(fill);
    if (pending_.size() >= kMaxPendingFills)
        Flush();
}

// A large fill (a pattern's background or field) takes from the plain fills just before it what it
// covers, so those pixels are not written twice. What is left of a fill stays in its place in
// the drawing order, as up to four pieces around the large one.
void DeferredFills::HideUnder(const PendingFill& cover)
{
    constexpr std::size_t kLookBack = 8;
    const std::size_t stop = pending_.size() > kLookBack ? pending_.size() - kLookBack : 0;
    for (std::size_t i = pending_.size(); i-- > stop;) {
        const PendingFill below = pending_[i];
        if (below.source >= 0 || below.x1 <= cover.x0 || below.x0 >= cover.x1 || below.y1 <= cover.y0 ||
            below.y0 >= cover.y1)
            continue;
        PendingFill pieces[4];
        std::size_t count = 0;
        const auto piece = [&](std::int64_t x0, std::int64_t x1, std::int64_t y0, std::int64_t y1) {
            pieces[count++] = {.x0 = x0, .x1 = x1, .y0 = y0, .y1 = y1, .value = below.value};
        };
        if (below.y0 < cover.y0)
            piece(below.x0, below.x1, below.y0, cover.y0);
        if (below.y1 > cover.y1)
            piece(below.x0, below.x1, cover.y1, below.y1);
        const std::int64_t top = std::max(below.y0, cover.y0), bottom = std::min(below.y1, cover.y1);
        if (below.x0 < cover.x0)
            piece(below.x0, cover.x0, top, bottom);
        if (below.x1 > cover.x1)
            piece(cover.x1, below.x1, top, bottom);
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        pending_.insert(pending_.begin() + static_cast<std::ptrdiff_t>(i), pieces, pieces + count);
    }
}

void DeferredFills::StartColumnBatch(std::int64_t x0, std::int64_t x1, std::int64_t y0, std::int64_t y1,
                                     std::uint32_t value)
{
    if (batchValues_.size() != static_cast<std::size_t>(width_)) {
        batchValues_.assign(static_cast<std::size_t>(width_), 0);
        batchFlags_.assign(static_cast<std::size_t>(width_), 0);
    }
    batchActive_ = true;
    batchTop_ = y0;
    batchBottom_ = y1;
    batchLeft_ = x0;
    batchRight_ = x1;
    JoinColumnBatch(x0, x1, value);
}

// The waiting columns join the list as one entry per run of flagged columns, so later fills land
// on top of them in drawing order. A run of one colour (a line, the edge of a box) becomes a plain
// fill; the values of the others are kept beside the list.
void DeferredFills::CloseColumnBatch()
{
    if (!batchActive_)
        return;
    batchActive_ = false;
    for (std::int64_t x = batchLeft_; x < batchRight_;) {
        if (!batchFlags_[x]) {
            ++x;
            continue;
        }
        const std::int64_t begin = x;
        bool uniform = true;
        for (; x < batchRight_ && batchFlags_[x]; ++x) {
            batchFlags_[x] = 0;
            uniform = uniform && batchValues_[x] == batchValues_[begin];
        }
        if (uniform) {
            pending_.push_back(
                {.x0 = begin, .x1 = x, .y0 = batchTop_, .y1 = batchBottom_, .value = batchValues_[begin]});
            continue;
        }
        pending_.push_back({.x0 = begin,
                            .x1 = x,
                            .y0 = batchTop_,
                            .y1 = batchBottom_,
                            .value = 0,
                            .source = static_cast<std::int64_t>(values_.size())});
        values_.insert(values_.end(), batchValues_.begin() + begin, batchValues_.begin() + x);
    }
}

void DeferredFills::WriteRows(const PendingFill& fill, std::int64_t top, std::int64_t bottom)
{
    if (fill.source < 0) {
        const std::int64_t width = fill.x1 - fill.x0;
        // Thin lines are most of the writes a test card makes: a pixel or two down every row.
        if (width <= 2) {
            std::uint32_t* pixel = Row(top) + fill.x0;
            for (std::int64_t y = top; y < bottom; ++y, pixel += stride_) {
                pixel[0] = fill.value;
                pixel[width - 1] = fill.value;
            }
            return;
        }
        for (std::int64_t y = top; y < bottom; ++y)
            FillPixels(Row(y) + fill.x0, width, fill.value);
        return;
    }
    const std::uint32_t* values = values_.data() + fill.source;
    const CopyFunction copy = RowCopy();
    for (std::int64_t y = top; y < bottom; ++y)
        copy(Row(y) + fill.x0, values, fill.x1 - fill.x0);
}

// Rows per band: a band of about 256 KB stays in the cache while the fills are replayed over it.
std::int64_t DeferredFills::BandRows() const
{
    constexpr std::int64_t kBandBytes = 256 * 1024;
    return std::clamp<std::int64_t>(kBandBytes / (std::int64_t{std::max(width_, 1)} * 4), 1, 64);
}

// Replays the waiting fills band by band: every fill in drawing order, clipped to the band.
void DeferredFills::Flush()
{
    CloseColumnBatch();
    if (pending_.empty())
        return;
    const std::int64_t bandRows = BandRows();
    const std::int64_t bands = (height_ + bandRows - 1) / bandRows;
    // The fills of each band, in drawing order, as one list with a start per band.
    bandStarts_.assign(static_cast<std::size_t>(bands) + 1, 0);
    for (const PendingFill& fill : pending_)
        for (std::int64_t band = fill.y0 / bandRows; band <= (fill.y1 - 1) / bandRows; ++band)
            ++bandStarts_[band + 1];
    for (std::int64_t band = 0; band < bands; ++band)
        bandStarts_[band + 1] += bandStarts_[band];
    bandFills_.resize(bandStarts_[bands]);
    bandCursor_.assign(bandStarts_.begin(), bandStarts_.end() - 1);
    for (std::uint32_t index = 0; index < pending_.size(); ++index)
        for (std::int64_t band = pending_[index].y0 / bandRows; band <= (pending_[index].y1 - 1) / bandRows; ++band)
            bandFills_[bandCursor_[band]++] = index;

    for (std::int64_t band = 0; band < bands; ++band) {
        const std::int64_t bandTop = band * bandRows, bandBottom = std::min(bandTop + bandRows, std::int64_t{height_});
        std::size_t next = bandStarts_[band];
        const std::size_t end = bandStarts_[band + 1];
        if (next == end)
            continue;
        // Memory keeps up best when the band's lines are first reached in address order, as a
        // plain fill reaches them. Fills that share no pixel may be written in any order, so the
        // leading ones that do not overlap (a margin, the field beside it, the other margin) are
        // written row by row from left to right.
        Clipped leading[kMostLeadingFills];
        std::size_t count = 0;
        for (; next < end && count < kMostLeadingFills; ++next) {
            const PendingFill& fill = pending_[bandFills_[next]];
            const Clipped piece{&fill, std::max(fill.y0, bandTop), std::min(fill.y1, bandBottom)};
            const auto overlaps = [&](const Clipped& other) {
                return piece.fill->x0 < other.fill->x1 && other.fill->x0 < piece.fill->x1 && piece.top < other.bottom &&
                       other.top < piece.bottom;
            };
            if (std::any_of(leading, leading + count, overlaps))
                break;
            std::size_t at = count++;
            for (; at > 0 && leading[at - 1].fill->x0 > fill.x0; --at)
                leading[at] = leading[at - 1];
            leading[at] = piece;
        }
        for (std::int64_t y = bandTop; y < bandBottom; ++y)
            for (std::size_t i = 0; i < count; ++i)
                if (y >= leading[i].top && y < leading[i].bottom)
                    WriteRows(*leading[i].fill, y, y + 1);
        for (; next < end; ++next) {
            const PendingFill& fill = pending_[bandFills_[next]];
            WriteRows(fill, std::max(fill.y0, bandTop), std::min(fill.y1, bandBottom));
        }
    }
    pending_.clear();
    values_.clear();
}
