#include "render/deferred_fills.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <iterator>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Short runs are written in place: the narrow columns of lines and outlines come by the
// thousand, and a library call costs more than the pixels. Longer ones use wmemset, which fills
// 32-bit units with the widest stores the processor has, chosen when the program starts.
constexpr std::int64_t kShortRun = 16;

// Inlined into the row loops, where most runs are a few pixels wide.
[[gnu::always_inline]] inline void FillPixels(std::uint32_t* pixels, std::int64_t count, std::uint32_t value)
{
    static_assert(sizeof(wchar_t) == sizeof(std::uint32_t));
    if (count > kShortRun) {
        std::wmemset(reinterpret_cast<wchar_t*>(pixels), static_cast<wchar_t>(value), static_cast<std::size_t>(count));
        return;
    }
#if defined(__SSE2__)
    if (count >= 4) {
        // Two or four 16-byte stores, the last ones overlapping, cover any run of 4 to 16.
        const __m128i four = _mm_set1_epi32(static_cast<int>(value));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), four);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + count - 4), four);
        if (count > 8) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + 4), four);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + count - 8), four);
        }
        return;
    }
#endif
    for (std::int64_t i = 0; i < count; ++i)
        pixels[i] = value;
}

// The values come from a buffer of one row's width that stays in the cache. On the processors
// measured, 16-byte loads and stores of our own copy a row as fast as the library's copy or
// faster, and the runs of a few pixels without a call.
void CopyPixels(std::uint32_t* pixels, const std::uint32_t* values, std::int64_t count)
{
#if defined(__SSE2__)
    if (count >= 4) {
        const auto copyFour = [&](std::int64_t at) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + at),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(values + at)));
        };
        std::int64_t i = 0;
        for (; i + 16 <= count; i += 16) {
            copyFour(i);
            copyFour(i + 4);
            copyFour(i + 8);
            copyFour(i + 12);
        }
        for (; i + 4 <= count; i += 4)
            copyFour(i);
        // The last four again, overlapping what is written: the same values land on the same pixels.
        if (i < count)
            copyFour(count - 4);
        return;
    }
#else
    if (count > kShortRun) {
        std::memcpy(pixels, values, static_cast<std::size_t>(count) * sizeof(std::uint32_t));
        return;
    }
#endif
    for (std::int64_t i = 0; i < count; ++i)
        pixels[i] = values[i];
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
    const PendingFill fill{.x0 = static_cast<std::int32_t>(x0),
                           .x1 = static_cast<std::int32_t>(x1),
                           .y0 = static_cast<std::int32_t>(y0),
                           .y1 = static_cast<std::int32_t>(y1),
                           .value = value};
    if (x0 == 0 && y0 == 0 && x1 == width_ && y1 == height_) {
        // Nothing waiting would show under a fill of the whole buffer.
        pending_.clear();
        values_.clear();
        runs_.clear();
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
        if (below.source >= 0 || below.runCount != 0 || below.x1 <= cover.x0 || below.x0 >= cover.x1 ||
            below.y1 <= cover.y0 || below.y0 >= cover.y1)
            continue;
        PendingFill pieces[4];
        std::size_t count = 0;
        const auto piece = [&](std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1) {
            pieces[count++] = {.x0 = x0, .x1 = x1, .y0 = y0, .y1 = y1, .value = below.value};
        };
        if (below.y0 < cover.y0)
            piece(below.x0, below.x1, below.y0, cover.y0);
        if (below.y1 > cover.y1)
            piece(below.x0, below.x1, cover.y1, below.y1);
        const std::int32_t top = std::max(below.y0, cover.y0), bottom = std::min(below.y1, cover.y1);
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

// The waiting columns join the list as one entry, so later fills land on top of them in drawing
// order. One run of one colour (a line, the edge of a box) becomes a plain fill; the values of the
// others are kept beside the list.
void DeferredFills::CloseColumnBatch()
{
    if (!batchActive_)
        return;
    batchActive_ = false;
    const std::size_t firstRun = runs_.size();
    const auto run = [](std::int64_t x0, std::int64_t x1, std::uint32_t value, std::int32_t source) {
        return Run{
            .x0 = static_cast<std::int32_t>(x0), .x1 = static_cast<std::int32_t>(x1), .value = value, .source = source};
    };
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
            runs_.push_back(run(begin, x, batchValues_[begin], -1));
            continue;
        }
        runs_.push_back(run(begin, x, 0, static_cast<std::int32_t>(values_.size())));
        values_.insert(values_.end(), batchValues_.begin() + begin, batchValues_.begin() + x);
    }
    const std::size_t runCount = runs_.size() - firstRun;
    if (runCount == 0)
        return;
    const auto top = static_cast<std::int32_t>(batchTop_), bottom = static_cast<std::int32_t>(batchBottom_);
    if (runCount == 1) {
        const Run only = runs_.back();
        runs_.pop_back();
        pending_.push_back(
            {.x0 = only.x0, .x1 = only.x1, .y0 = top, .y1 = bottom, .value = only.value, .source = only.source});
    } else {
        pending_.push_back({.x0 = runs_[firstRun].x0,
                            .x1 = runs_.back().x1,
                            .y0 = top,
                            .y1 = bottom,
                            .value = 0,
                            .firstRun = static_cast<std::uint32_t>(firstRun),
                            .runCount = static_cast<std::uint32_t>(runCount)});
    }
    // The offsets into values_ stay within 32 bits.
    if (values_.size() >= kMaxValues)
        Flush();
}

void DeferredFills::WriteRow(const PendingFill& fill, std::uint32_t* row) const
{
    if (fill.runCount == 0) {
        if (fill.source < 0)
            FillPixels(row + fill.x0, fill.x1 - fill.x0, fill.value);
        else
            CopyPixels(row + fill.x0, values_.data() + fill.source, fill.x1 - fill.x0);
        return;
    }
    for (const Run *run = runs_.data() + fill.firstRun, *end = run + fill.runCount; run != end; ++run) {
        if (run->source < 0)
            FillPixels(row + run->x0, run->x1 - run->x0, run->value);
        else
            CopyPixels(row + run->x0, values_.data() + run->source, run->x1 - run->x0);
    }
}

void DeferredFills::BeginGroup(std::int64_t top, std::int64_t bottom)
{
    groupTop_ = top;
    groupBottom_ = bottom;
    leadingCount_ = 0;
    leadingOpen_ = true;
}

void DeferredFills::WriteInGroup(const PendingFill& fill, std::int64_t top, std::int64_t bottom) const
{
    for (std::int64_t y = top; y < bottom; ++y)
        WriteRow(fill, Row(y));
}

// Memory keeps up best when a row's pixels are first reached in address order, as a plain fill
// reaches them. Fills that share no pixel may be written in any order, so the leading ones that
// do not overlap (a margin, the field beside it, the other margin) wait and are written row by
// row from left to right; the first that overlaps one of them, and every fill after it, is
// written at once.
void DeferredFills::WriteInGroup(const PendingFill& fill)
{
    const std::int64_t top = std::max<std::int64_t>(fill.y0, groupTop_);
    const std::int64_t bottom = std::min<std::int64_t>(fill.y1, groupBottom_);
    if (leadingOpen_) {
        const auto overlaps = [&](const Clipped& other) {
            return fill.x0 < other.fill->x1 && other.fill->x0 < fill.x1 && top < other.bottom && other.top < bottom;
        };
        if (leadingCount_ < kMostLeadingFills && std::none_of(leading_, leading_ + leadingCount_, overlaps)) {
            std::size_t at = leadingCount_++;
            for (; at > 0 && leading_[at - 1].fill->x0 > fill.x0; --at)
                leading_[at] = leading_[at - 1];
            leading_[at] = {&fill, top, bottom};
            return;
        }
        FinishGroup();
    }
    WriteInGroup(fill, top, bottom);
}

void DeferredFills::FinishGroup()
{
    if (!leadingOpen_)
        return;
    leadingOpen_ = false;
    for (std::int64_t y = groupTop_; y < groupBottom_; ++y)
        for (std::size_t i = 0; i < leadingCount_; ++i)
            if (y >= leading_[i].top && y < leading_[i].bottom)
                WriteRow(*leading_[i].fill, Row(y));
}

// Fills at most this many rows tall wait in the list of every group of rows they meet; taller
// ones once, in the group they start in.
constexpr std::int64_t kShortFillRows = 4;

// Rows per group: a group of about 256 KB stays in the cache while the fills are replayed over it.
std::int64_t DeferredFills::GroupRows() const
{
    constexpr std::int64_t kGroupBytes = 256 * 1024;
    return std::clamp<std::int64_t>(kGroupBytes / (std::int64_t{std::max(width_, 1)} * 4), 1, 64);
}

// Lists the short fills in every group they meet and the tall ones by the group they start in.
void DeferredFills::ListFillsByGroup(std::int64_t groupRows)
{
    const auto isShort = [](const PendingFill& fill) { return fill.y1 - fill.y0 <= kShortFillRows; };
    const std::size_t groups = static_cast<std::size_t>((height_ + groupRows - 1) / groupRows);
    shortStarts_.assign(groups + 1, 0);
    tallByStart_.clear();
    for (const PendingFill& fill : pending_) {
        if (!isShort(fill)) {
            tallByStart_.push_back(&fill);
            continue;
        }
        for (std::int64_t g = fill.y0 / groupRows; g <= (fill.y1 - 1) / groupRows; ++g)
            ++shortStarts_[static_cast<std::size_t>(g) + 1];
    }
    for (std::size_t g = 0; g < groups; ++g)
        shortStarts_[g + 1] += shortStarts_[g];
    shortFills_.resize(shortStarts_.back());
    shortCursor_.assign(shortStarts_.begin(), shortStarts_.end() - 1);
    for (const PendingFill& fill : pending_)
        if (isShort(fill))
            for (std::int64_t g = fill.y0 / groupRows; g <= (fill.y1 - 1) / groupRows; ++g)
                shortFills_[shortCursor_[static_cast<std::size_t>(g)]++] = &fill;
    std::stable_sort(tallByStart_.begin(), tallByStart_.end(),
                     [](const PendingFill* a, const PendingFill* b) { return a->y0 < b->y0; });
}

// Replays the waiting fills a group of rows at a time: every fill that meets the group, in
// drawing order, so the rows are still in the cache while later fills paint over them.
void DeferredFills::Flush()
{
    CloseColumnBatch();
    if (pending_.empty())
        return;
    if (pending_.size() == 1) {
        // One fill, as a plain fill of the buffer leaves it: nothing to sort or to keep in order.
        const PendingFill& only = pending_.front();
        WriteInGroup(only, only.y0, only.y1);
        pending_.clear();
        values_.clear();
        runs_.clear();
        return;
    }
    const std::int64_t groupRows = GroupRows();
    ListFillsByGroup(groupRows);
    tall_.clear();
    std::size_t nextTall = 0;
    for (std::int64_t top = 0, group = 0; top < height_; top += groupRows, ++group) {
        const std::int64_t bottom = std::min<std::int64_t>(top + groupRows, height_);
        // The tall fills that start here join those still running, in drawing order.
        if (nextTall < tallByStart_.size() && tallByStart_[nextTall]->y0 < bottom) {
            startingTall_.clear();
            for (; nextTall < tallByStart_.size() && tallByStart_[nextTall]->y0 < bottom; ++nextTall)
                startingTall_.push_back(tallByStart_[nextTall]);
            // Fills that start on different rows of the group come in the order of those rows.
            std::sort(startingTall_.begin(), startingTall_.end());
            mergedTall_.clear();
            std::merge(tall_.begin(), tall_.end(), startingTall_.begin(), startingTall_.end(),
                       std::back_inserter(mergedTall_));
            tall_.swap(mergedTall_);
        }
        // The group's short fills and the tall ones walked together in drawing order; tall fills
        // that have ended drop out.
        const PendingFill* const* listed = shortFills_.data() + shortStarts_[static_cast<std::size_t>(group)];
        const PendingFill* const* const listedEnd =
            shortFills_.data() + shortStarts_[static_cast<std::size_t>(group) + 1];
        BeginGroup(top, bottom);
        std::size_t kept = 0;
        for (const PendingFill* tall : tall_) {
            for (; listed != listedEnd && *listed < tall; ++listed)
                WriteInGroup(**listed);
            if (tall->y1 <= top)
                continue;
            tall_[kept++] = tall;
            WriteInGroup(*tall);
        }
        tall_.resize(kept);
        for (; listed != listedEnd; ++listed)
            WriteInGroup(**listed);
        FinishGroup();
    }
    pending_.clear();
    values_.clear();
    runs_.clear();
}
