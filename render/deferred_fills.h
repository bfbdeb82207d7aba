#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Solid fills of device rectangles into a 32-bit pixel buffer that wait to be written, so that a
// pattern which paints over the same pixels many times writes memory about once.
//
// - Tall, narrow fills (vertical lines, bars) that share one range of rows wait in a buffer of
//   device columns: a screen of column lines costs about one fill instead of a strided walk per
//   column.
// - Every fill then waits in a list that reaches the pixels a group of rows at a time, so the
//   group stays in the cache while the pattern paints over it again and again.
//
// The pixels come out as if every fill had been written at once, in the order it was made,
// because:
// - the column buffer holds only fills on one range of rows, and within a column the last one
//   wins: every fill on exactly those rows joins it, and anything else closes it first;
// - a closed column buffer takes its place in the list as one entry (a plain fill when it is one
//   run of one colour), and the list is replayed in the order of its entries within every group
//   of rows; a group's replay holds every fill that meets its rows;
// - the only fills a group writes out of that order are its first few, and only while none of
//   them shares a pixel with another: fills that share none come out the same in any order;
// - a fill of the whole buffer drops what waits, and a large fill takes out of the few plain
//   fills just before it only pixels it covers itself, so nothing that would show is lost;
// - whatever reads the pixels or writes them another way calls Flush first.
class DeferredFills {
public:
    // The buffer the fills go to; what waits is written to the previous buffer first.
    void SetTarget(std::uint32_t* pixels, int width, int height, int stride);
    // Off writes every fill at once, row by row; the pixels come out the same.
    void SetDeferred(bool on);

    // Rows [y0, y1) of columns [x0, x1) take value. The rectangle lies inside the buffer and is
    // not empty.
    void Fill(std::int64_t x0, std::int64_t x1, std::int64_t y0, std::int64_t y1, std::uint32_t value)
    {
        // The column patterns come here thousands of times a paint with a column on the rows of
        // the columns before it: that case is kept where the compiler can inline it.
        if (deferred_ && batchActive_ && y0 == batchTop_ && y1 == batchBottom_) {
            JoinColumnBatch(x0, x1, value);
            return;
        }
        FillOtherwise(x0, x1, y0, y1, value);
    }
    // Writes everything that waits.
    void Flush();

private:
    // A test card makes ten thousand fills, so they are kept small: a buffer's coordinates fit
    // 32 bits, and values_ is written out before its offsets would not.
    //
    // Columns [x0, x1) take value or, when source is not negative, the values of a column buffer
    // from values_[source] on.
    struct Run {
        std::int32_t x0, x1;
        std::uint32_t value;
        std::int32_t source = -1;
    };
    // Rows [y0, y1) take the run from x0 to x1 or, when runCount is not 0, the runs_ from
    // firstRun on, which lie within x0 to x1.
    struct PendingFill {
        std::int32_t x0, x1, y0, y1;
        std::uint32_t value;
        std::int32_t source = -1;
        std::uint32_t firstRun = 0;
        std::uint32_t runCount = 0;
    };

    std::uint32_t* Row(std::int64_t y) const { return pixels_ + y * stride_; }
    void WriteRow(const PendingFill& fill, std::uint32_t* row) const;
    std::int64_t GroupRows() const;
    void ListFillsByGroup(std::int64_t groupRows);
    void BeginGroup(std::int64_t top, std::int64_t bottom);
    void WriteInGroup(const PendingFill& fill);
    void WriteInGroup(const PendingFill& fill, std::int64_t top, std::int64_t bottom) const;
    void FinishGroup();
    void WriteAtOnce(std::int64_t x0, std::int64_t x1, std::int64_t y0, std::int64_t y1, std::uint32_t value);
    void FillOtherwise(std::int64_t x0, std::int64_t x1, std::int64_t y0, std::int64_t y1, std::uint32_t value);
    void StartColumnBatch(std::int64_t x0, std::int64_t x1, std::int64_t y0, std::int64_t y1, std::uint32_t value);
    void JoinColumnBatch(std::int64_t x0, std::int64_t x1, std::uint32_t value)
    {
        batchLeft_ = x0 < batchLeft_ ? x0 : batchLeft_;
        batchRight_ = x1 > batchRight_ ? x1 : batchRight_;
        // Most columns are a pixel or two wide: a plain loop, where a library call would cost more.
        for (std::int64_t x = x0; x < x1; ++x) {
            batchValues_[static_cast<std::size_t>(x)] = value;
            batchFlags_[static_cast<std::size_t>(x)] = 1;
        }
    }
    void CloseColumnBatch();
    void HideUnder(const PendingFill& cover);

    std::uint32_t* pixels_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0; // in pixels
    bool deferred_ = true;

    // Columns waiting to be written: rows [batchTop_, batchBottom_) of every column whose flag is
    // set take that column's value.
    bool batchActive_ = false;
    std::int64_t batchTop_ = 0, batchBottom_ = 0;
    std::int64_t batchLeft_ = 0, batchRight_ = 0; // the columns flagged lie in here
    std::vector<std::uint32_t> batchValues_;
    std::vector<std::uint8_t> batchFlags_;

    static constexpr std::size_t kMaxPendingFills = 1 << 16;
    static constexpr std::size_t kMaxValues = std::size_t{1} << 28;
    static constexpr std::size_t kMostLeadingFills = 8;
    std::vector<PendingFill> pending_;  // in drawing order
    std::vector<std::uint32_t> values_; // of the closed column buffers
    std::vector<Run> runs_;             // of the closed column buffers of several runs
    // The short fills of each group of rows, from shortFills_[shortStarts_[group]] on, and the
    // tall ones by the row they start in; each in drawing order, which is their order in pending_.
    std::vector<std::size_t> shortStarts_;
    std::vector<std::size_t> shortCursor_;
    std::vector<const PendingFill*> shortFills_;
    std::vector<const PendingFill*> tallByStart_;
    std::vector<const PendingFill*> tall_; // the tall fills on the rows being written
    std::vector<const PendingFill*> startingTall_;
    std::vector<const PendingFill*> mergedTall_;

    // The rows being written and the fills that wait to be written first, from left to right.
    struct Clipped { // a fill's rows within the group
        const PendingFill* fill;
        std::int64_t top, bottom;
    };
    std::int64_t groupTop_ = 0, groupBottom_ = 0;
    Clipped leading_[kMostLeadingFills] = {};
    std::size_t leadingCount_ = 0;
    bool leadingOpen_ = false;
};
