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
// - Every fill then waits in a list that reaches the pixels a band of rows at a time, so the band
//   stays in the cache while the pattern paints over it again and again.
//
// The pixels come out as if every fill had been written at once, in the order it was made,
// because:
// - the column buffer holds only fills on one range of rows, and within a column the last one
//   wins: every fill on exactly those rows joins it, and anything else closes it first;
// - a closed column buffer takes its place in the list, as one entry per run of columns (a plain
//   fill when the run has one colour), and the list is replayed in the order of its entries
//   within every band; a band holds every fill that meets its rows;
// - the only fills a band writes out of that order are its first few, and only while none of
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
    // Rows [y0, y1) of columns [x0, x1) take value or, when source is not negative, the values
    // of a column buffer from values_[source] on.
    struct PendingFill {
        std::int64_t x0, x1, y0, y1;
        std::uint32_t value;
        std::int64_t source = -1;
    };

    struct Clipped { // a fill's rows within one band
        const PendingFill* fill;
        std::int64_t top, bottom;
    };

    std::uint32_t* Row(std::int64_t y) const { return pixels_ + y * stride_; }
    void WriteRows(const PendingFill& fill, std::int64_t top, std::int64_t bottom);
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
    std::int64_t BandRows() const;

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
    static constexpr std::size_t kMostLeadingFills = 8;
    std::vector<PendingFill> pending_;  // in drawing order
    std::vector<std::uint32_t> values_; // of the closed column buffers
    std::vector<std::size_t> bandStarts_;
    std::vector<std::size_t> bandCursor_;
    std::vector<std::uint32_t> bandFills_;
};
