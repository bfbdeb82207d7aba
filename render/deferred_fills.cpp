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
// stores of our own come within a tenth of it.
void CopyPixels(std::uint32_t* pixels, const std::uint32_t* values, std::int64_t count)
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

// A fill on the rows of the waiting columns joins them; a fill taller than wide starts a new
// batch; anything else closes the batch first, so the list always holds the fills in the order
// they were made.
void DeferredFills::Fill(std::int64_t x0, std::int64_t x1, std::int64_t y0, std::int64_t y1, std::uint32_t value)
{
    if (!deferred_) {
        WriteAtOnce(x0, x1, y0, y1, value);
        return;
    }
    const bool sameRows = batchActive_ && y0 == batchTop_ && y1 == batchBottom_;
    if (sameRows || y1 - y0 > x1 - x0) {
        if (!sameRows)
            CloseColumnBatch();
        BatchColumns(x0, x1, y0, y1, value);
        return;
    }
    CloseColumnBatch();
    if (x0 == 0 && y0 == 0 && x1 == width_ && y1 == height_) {
        // Nothing waiting would show under a fill of the whole buffer.
        pending_.clear();
        values_.clear();
        runs_.clear();
    } else if ((x1 - x0) * (y1 - y0) >= std::int64_t{width_} * height_ / 8) {
        HideUnder({x0, x1, y0, y1, value, -1});
    }
    pending_.push_back({x0, x1, y0, y1, value, -1});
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
        if (below.source >= 0 || below.runCount != 0 || below.x1 <= cover.x0 || below.x0 >= cover.x1 || below.y1 <= cover.y0 ||
            below.y0 >= cover.y1)
            continue;
        PendingFill pieces[4];
        std::size_t count = 0;
        if (below.y0 < cover.y0)
            pieces[count++] = {below.x0, below.x1, below.y0, cover.y0, below.value, -1};
        if (below.y1 > cover.y1)
            pieces[count++] = {below.x0, below.x1, cover.y1, below.y1, below.value, -1};
        const std::int64_t top = std::max(below.y0, cover.y0), bottom = std::min(below.y1, cover.y1);
        if (below.x0 < cover.x0)
            pieces[count++] = {below.x0, cover.x0, top, bottom, below.value, -1};
        if (below.x1 > cover.x1)
            pieces[count++] = {cover.x1, below.x1, top, bottom, below.value, -1};
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        pending_.insert(pending_.begin() + static_cast<std::ptrdiff_t>(i), pieces, pieces + count);
    }
}

void DeferredFills::BatchColumns(std::int64_t x0, std::int64_t x1, std::int64_t y0, std::int64_t y1,
                                 std::uint32_t value)
{
    if (!batchActive_) {
        if (batchValues_.size() != static_cast<std::size_t>(width_)) {
            batchValues_.assign(static_cast<std::size_t>(width_), 0);
            batchFlags_.assign(static_cast<std::size_t>(width_), 0);
        }
        batchActive_ = true;
        batchTop_ = y0;
        batchBottom_ = y1;
        batchLeft_ = x0;
        batchRight_ = x1;
    } else {
        batchLeft_ = std::min(batchLeft_, x0);
        batchRight_ = std::max(batchRight_, x1);
    }
    // Most columns are a pixel or two wide: a plain loop, where a library call would cost more.
    for (std::int64_t x = x0; x < x1; ++x) {
        batchValues_[x] = value;
        batchFlags_[x] = 1;
    }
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
            runs_.push_back({begin, x, batchValues_[begin], -1});
            continue;
        }
        runs_.push_back({begin, x, 0, static_cast<std::int64_t>(values_.size())});
        values_.insert(values_.end(), batchValues_.begin() + begin, batchValues_.begin() + x);
    }
    const std::size_t runCount = runs_.size() - firstRun;
    if (runCount == 0)
        return;
    if (runCount == 1) {
        const Run run = runs_.back();
        runs_.pop_back();
        pending_.push_back({run.x0, run.x1, batchTop_, batchBottom_, run.value, run.source});
        return;
    }
    pending_.push_back({runs_[firstRun].x0, runs_.back().x1, batchTop_, batchBottom_, 0, -1, firstRun, runCount});
}

void DeferredFills::WriteRow(const PendingFill& fill, std::int64_t y)
{
    std::uint32_t* const row = Row(y);
    if (fill.runCount == 0) {
        if (fill.source < 0)
            FillPixels(row + fill.x0, fill.x1 - fill.x0, fill.value);
        else
            CopyPixels(row + fill.x0, values_.data() + fill.source, fill.x1 - fill.x0);
        return;
    }
    for (const Run* run = runs_.data() + fill.firstRun, *end = run + fill.runCount; run != end; ++run) {
        if (run->source < 0)
            FillPixels(row + run->x0, run->x1 - run->x0, run->value);
        else
            CopyPixels(row + run->x0, values_.data() + run->source, run->x1 - run->x0);
    }
}

void DeferredFills::BeginRow(std::int64_t y)
{
    row_ = y;
    leadingCount_ = 0;
    leadingOpen_ = true;
}

// Memory keeps up best when a row's pixels are first reached in address order, as a plain fill
// reaches them. Fills that share no pixel may be written in any order, so the leading ones that
// do not overlap (a margin, the field beside it, the other margin) wait and are written from
// left to right; the first that overlaps one of them, and every fill after it, is written at once.
void DeferredFills::WriteInRow(const PendingFill& fill)
{
    if (leadingOpen_) {
        const auto overlaps = [&](const PendingFill* other) { return fill.x0 < other->x1 && other->x0 < fill.x1; };
        if (leadingCount_ < kMostLeadingFills && std::none_of(leading_, leading_ + leadingCount_, overlaps)) {
            std::size_t at = leadingCount_++;
            for (; at > 0 && leading_[at - 1]->x0 > fill.x0; --at)
                leading_[at] = leading_[at - 1];
            leading_[at] = &fill;
            return;
        }
        FinishRow();
    }
    WriteRow(fill, row_);
}

void DeferredFills::FinishRow()
{
    if (!leadingOpen_)
        return;
    leadingOpen_ = false;
    for (std::size_t i = 0; i < leadingCount_; ++i)
        WriteRow(*leading_[i], row_);
}

// Fills at most this many rows tall wait in the list of every row they meet; taller ones once,
// in the row they start in.
constexpr std::int64_t kShortFillRows = 4;

// Lists the short fills in every row they meet and the tall ones by the row they start in.
void DeferredFills::ListFillsByRow()
{
    const auto isShort = [](const PendingFill& fill) { return fill.y1 - fill.y0 <= kShortFillRows; };
    shortStarts_.assign(static_cast<std::size_t>(height_) + 1, 0);
    tallByStart_.clear();
    for (const PendingFill& fill : pending_) {
        if (!isShort(fill)) {
            tallByStart_.push_back(&fill);
            continue;
        }
        for (std::int64_t y = fill.y0; y < fill.y1; ++y)
            ++shortStarts_[static_cast<std::size_t>(y) + 1];
    }
    for (std::size_t y = 0; y < static_cast<std::size_t>(height_); ++y)
        shortStarts_[y + 1] += shortStarts_[y];
    shortFills_.resize(shortStarts_.back());
    shortCursor_.assign(shortStarts_.begin(), shortStarts_.end() - 1);
    for (const PendingFill& fill : pending_)
        if (isShort(fill))
            for (std::int64_t y = fill.y0; y < fill.y1; ++y)
                shortFills_[shortCursor_[static_cast<std::size_t>(y)]++] = &fill;
    std::stable_sort(tallByStart_.begin(), tallByStart_.end(),
                     [](const PendingFill* a, const PendingFill* b) { return a->y0 < b->y0; });
}

// Replays the waiting fills a row at a time: every fill that meets the row, in drawing order, so
// the row is still in the cache while later fills paint over it.
void DeferredFills::Flush()
{
    CloseColumnBatch();
    if (pending_.empty())
        return;
    ListFillsByRow();
    tall_.clear();
    std::size_t nextTall = 0;
    for (std::int64_t y = 0; y < height_; ++y) {
        // The tall fills that start here join those still running, in drawing order.
        if (nextTall < tallByStart_.size() && tallByStart_[nextTall]->y0 == y) {
            startingTall_.clear();
            for (; nextTall < tallByStart_.size() && tallByStart_[nextTall]->y0 == y; ++nextTall)
                startingTall_.push_back(tallByStart_[nextTall]);
            mergedTall_.clear();
            std::merge(tall_.begin(), tall_.end(), startingTall_.begin(), startingTall_.end(),
                       std::back_inserter(mergedTall_));
            tall_.swap(mergedTall_);
        }
        // The row's short fills and the tall ones walked together in drawing order; tall fills
        // that have ended drop out.
        const PendingFill* const* listed = shortFills_.data() + shortStarts_[static_cast<std::size_t>(y)];
        const PendingFill* const* const listedEnd = shortFills_.data() + shortStarts_[static_cast<std::size_t>(y) + 1];
        BeginRow(y);
        std::size_t kept = 0;
        for (const PendingFill* tall : tall_) {
            for (; listed != listedEnd && *listed < tall; ++listed)
                WriteInRow(**listed);
            if (tall->y1 <= y)
                continue;
            tall_[kept++] = tall;
            WriteInRow(*tall);
        }
        tall_.resize(kept);
        for (; listed != listedEnd; ++listed)
            WriteInRow(**listed);
        FinishRow();
    }
    pending_.clear();
    values_.clear();
    runs_.clear();
}
