#pragma once

#include <QImage>

#include <cstddef>
#include <deque>
#include <mutex>
#include <utility>

// The last few images made from a key, kept. Laying out text costs more than filling a screen
// with a solid field, and the same texts are drawn again at every paint. The renderer may draw
// from several threads at once, so every look-up holds the lock.
template <class Key> class KeptImages {
public:
    explicit KeptImages(std::size_t capacity) : capacity_(capacity) {}

    // The image kept for the key, or the one make() returns, which is kept in place of the oldest.
    template <class Make> QImage Get(const Key& key, Make make)
    {
        const std::lock_guard lock(mutex_);
        for (const auto& [kept, image] : entries_)
            if (kept == key)
                return image;
        if (entries_.size() == capacity_)
            entries_.pop_front();
        entries_.emplace_back(key, make());
        return entries_.back().second;
    }

private:
    std::size_t capacity_;
    std::mutex mutex_;
    std::deque<std::pair<Key, QImage>> entries_;
};
